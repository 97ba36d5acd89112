// SPDX-License-Identifier: MIT
#include "Application.h"

#include "Forms.h"
#include "QtNative.h"
#include "XpmReader.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QSessionManager>
#include <QWindow>
#include <optional>

namespace {

const QEvent::Type QuitRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

// A window manager minimises a window together with the boxes it has up; a
// box that it maps only after it has minimised the window (a close request
// answered just as the window goes) stays alone on the screen, and openbox
// then answers a request to restore the window by raising that box and
// leaving the window minimised. So a box that shows while the window it
// belongs to is minimised is minimised too, and comes back with the window.
class TBoxWithOwner : public QObject {
public:
  TBoxWithOwner(QWidget& Box, const QWidget& Owner) : Box(Box), Owner(Owner) {
    // The native window is made now rather than when the box shows, so
    // that its first showing is seen too.
    Box.winId();
    Box.windowHandle()->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Expose && Box.windowHandle()->isExposed() && Owner.isMinimized() &&
        !Box.isMinimized())
      Box.setWindowState(Box.windowState() | Qt::WindowMinimized);
    return false;
  }

private:
  QWidget& Box;
  const QWidget& Owner;
};

// The program's own icon, which boxes show as they have none of their own.
// It is made for the first box rather than at start-up, where decoding it
// would hold up the window.
void ShowProgramIconOnBoxes() {
  if (!QGuiApplication::windowIcon().isNull()) return;
  QIcon Icon;
  Icon.addPixmap(ReadXpm(QStringLiteral(":/icons/MAINICON32.xpm")));
  Icon.addPixmap(ReadXpm(QStringLiteral(":/icons/MAINICON16.xpm")));
  QGuiApplication::setWindowIcon(Icon);
}

} // namespace

// Takes the posted quit request in whichever loop runs, and the session
// manager's question whether the session may end.
struct TApplication::TNative : QObject {
  explicit TNative(TApplication& Owner) : Owner(Owner) {
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& Manager) {
      if (!this->Owner.SessionMayEnd(Manager.allowsInteraction())) Manager.cancel();
    });
  }

  bool event(QEvent* Event) override {
    if (Event->type() != QuitRequest) return QObject::event(Event);
    Owner.TerminatedMark = true;
    return true;
  }

  TApplication& Owner;
};

void DestroyNative(TApplication::TNative* Native) { delete Native; }

TApplication::TApplication() : NativeValue(new TNative(*this)) {}

TApplication::~TApplication() { DestroyForms(); }

void TApplication::Run() {
  if (!MainFormValue) return;
  MainFormValue->Show();
  do {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  } while (!TerminatedMark);
}

void TApplication::Terminate() {
  QCoreApplication::postEvent(NativeValue.get(), new QEvent(QuitRequest));
}

void TApplication::ProcessMessages() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

int TApplication::MessageBox(const AnsiString& Text, const AnsiString& Caption, int Flags) {
  if (MessageBoxHook) return MessageBoxHook(Text, Caption, Flags);
  // A box belongs to the window on the screen, so the window manager keeps
  // it above that window and centres it there. Before the window is shown, or
  // while it is minimised (a window manager keeps a minimised window's boxes
  // out of sight too, and a box nobody sees blocks the window), it stands
  // alone. Qt may learn only later that the window manager has minimised the
  // window already; TBoxWithOwner sees to a box that comes up so.
  QWidget* Main = MainFormValue ? WidgetOf(MainFormValue) : nullptr;
  QWidget* Owner = Main && Main->isVisible() && !Main->isMinimized() ? Main : nullptr;
  ShowProgramIconOnBoxes();
  QMessageBox Box((Flags & MB_ICONERROR) ? QMessageBox::Critical : QMessageBox::NoIcon,
                  ToQString(Caption), ToQString(Text), QMessageBox::Ok, Owner);
  Box.setWindowModality(Qt::ApplicationModal);
  std::optional<TBoxWithOwner> WithOwner;
  if (Owner) WithOwner.emplace(Box, *Owner);
  Box.exec();
  return IDOK;
}

AnsiString TApplication::ExeName() const {
  return AnsiString(QCoreApplication::applicationFilePath().toLocal8Bit().toStdString());
}
