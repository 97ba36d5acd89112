// SPDX-License-Identifier: MIT
#include "ApplicationPort.h"

#include "Forms.h"
#include "Inbound.h"
#include "QtNative.h"
#include "XpmReader.h"
#include "x11/XConnectionLoss.h"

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
//
// The box's native window is watched from the moment the box is about to
// show, when it exists and is not yet on the screen. Asking for it earlier
// (winId) would make every control of the owner a native window of its own,
// and Qt leaves such windows drawn at the old scale once the owner moves
// onto a monitor of another.
class TBoxWithOwner : public QObject {
public:
  TBoxWithOwner(QWidget& Box, const QWidget& Owner) : Box(Box), Owner(Owner) {
    Box.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    QWindow* Native = Box.windowHandle();
    if (Watched == &Box && Event->type() == QEvent::Show && Native)
      Native->installEventFilter(this);
    if (Watched == Native && Event->type() == QEvent::Expose && Native->isExposed() &&
        Owner.isMinimized() && !Box.isMinimized())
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
struct TApplicationNative : QObject {
  explicit TApplicationNative(TApplication& Owner) : Owner(Owner) {
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& Manager) {
      if (!ReportSessionEnding(Manager.allowsInteraction())) Manager.cancel();
    });
  }

  bool event(QEvent* Event) override {
    if (Event->type() != QuitRequest) return QObject::event(Event);
    ReportQuitTaken(Owner);
    return true;
  }

  TApplication& Owner;
};

void DestroyNative(TApplication::TNative* Native) { delete Native; }

TNativePtr<TApplication::TNative> NewApplicationNative(TApplication& Owner) {
  return TNativePtr<TApplication::TNative>(new TApplication::TNative(Owner));
}

void PostQuitRequest(TApplication::TNative& Native) {
  QCoreApplication::postEvent(&Native, new QEvent(QuitRequest));
}

void HandlePendingMessages(TApplication::TNative&) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EndIfXConnectionLost();
}

bool HandleMessagesOrWait(TApplication::TNative&) {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  EndIfXConnectionLost();
  return true;
}

// Qt may learn only after the box is up that the window manager has
// minimised its window already; TBoxWithOwner sees to a box that comes up so.
int ShowMessageBox(const AnsiString& Text, const AnsiString& Caption, int Flags, TForm* Owner) {
  QWidget* OwnerWidget = Owner ? WidgetOf(Owner) : nullptr;
  ShowProgramIconOnBoxes();
  QMessageBox Box((Flags & MB_ICONERROR) ? QMessageBox::Critical : QMessageBox::NoIcon,
                  ToQString(Caption), ToQString(Text), QMessageBox::Ok, OwnerWidget);
  Box.setWindowModality(Qt::ApplicationModal);
  std::optional<TBoxWithOwner> WithOwner;
  if (OwnerWidget) WithOwner.emplace(Box, *OwnerWidget);
  Box.exec();
  return IDOK;
}

// X11 and Wayland start a program with no show command.
int StartShowCommand() { return SW_SHOWDEFAULT; }

AnsiString ExecutablePath() {
  return AnsiString(QCoreApplication::applicationFilePath().toUtf8().toStdString());
}
