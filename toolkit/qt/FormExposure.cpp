// SPDX-License-Identifier: MIT
#include "FormWidget.h"

#include <QEventLoop>
#include <QTimer>
#include <QWindow>

namespace {

// Ends a loop at the expose event that puts a window on the screen. Qt marks
// the window exposed before the event reaches it, and paints it right after.
class TExposureWatch : public QObject {
public:
  TExposureWatch(QWindow& Window, QEventLoop& Loop) : Window(Window), Loop(Loop) {
    Window.installEventFilter(this);
  }
  ~TExposureWatch() override { Window.removeEventFilter(this); }

protected:
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Expose && Window.isExposed()) Loop.quit();
    return false;
  }

private:
  QWindow& Window;
  QEventLoop& Loop;
};

} // namespace

// The window manager maps the window in its own time; a run that ends after
// one pass of the loop must still have shown its window for a moment.
void TFormWidget::WaitUntilExposed() {
  constexpr int Patience = 1000;
  QWindow& Window = *windowHandle();
  if (Window.isExposed()) return;
  QEventLoop Loop;
  TExposureWatch Watch(Window, Loop);
  QTimer GiveUp;
  GiveUp.setSingleShot(true);
  connect(&GiveUp, &QTimer::timeout, &Loop, &QEventLoop::quit);
  GiveUp.start(Patience);
  Loop.exec();
}
