// SPDX-License-Identifier: MIT
// The floor for scripts/bench: the window a straightforward Qt program would
// make of toughluck, with the same title, size and place, and an Exit button
// centred on an invisible 153 x 89 panel that a 10 ms poll of the pointer
// steps 5 pixels away from the pointer. Nothing sleeps, nothing is mended.

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

constexpr int Margin = 32;
constexpr int Step = 5;
constexpr QSize ButtonSize(89, 25);

class BareWindow : public QWidget {
public:
  BareWindow() {
    setWindowTitle(QStringLiteral(" How on earth can this damned program be terminated ?"));
    Panel.resize(ButtonSize + QSize(2 * Margin, 2 * Margin));
    Exit.setGeometry(QRect(QPoint(Margin, Margin), ButtonSize));
    connect(&Exit, &QPushButton::clicked, qApp, &QApplication::quit);
    connect(&Poll, &QTimer::timeout, this, &BareWindow::StepAway);
    Poll.start(10);
  }

protected:
  void resizeEvent(QResizeEvent*) override {
    Panel.move((width() - Panel.width()) / 2, (height() - Panel.height()) / 2);
  }

private:
  // Away from the pointer on each axis where it is off the panel's centre,
  // and never out of the window.
  void StepAway() {
    const QPoint Pointer = Panel.mapFromGlobal(QCursor::pos());
    if (!Panel.rect().contains(Pointer)) return;
    const QPoint Centre = Panel.rect().center();
    const QPoint Away((Pointer.x() < Centre.x()) - (Pointer.x() > Centre.x()),
                      (Pointer.y() < Centre.y()) - (Pointer.y() > Centre.y()));
    const QPoint To = Panel.pos() + Away * Step;
    Panel.move(std::clamp(To.x(), 0, width() - Panel.width()),
               std::clamp(To.y(), 0, height() - Panel.height()));
  }

  QWidget Panel{this};
  QPushButton Exit{QStringLiteral("Exit"), &Panel};
  QTimer Poll;
};

} // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  BareWindow Window;
  const QSize Desktop = App.primaryScreen()->virtualSize();
  Window.setGeometry(Desktop.width() / 10, Desktop.height() / 10, Desktop.width() * 8 / 10,
                     Desktop.height() * 8 / 10);
  Window.show();
  return App.exec();
}
