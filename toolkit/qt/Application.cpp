// SPDX-License-Identifier: MIT
#include "Application.h"

#include "Forms.h"
#include "QtNative.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSessionManager>

namespace {

const QEvent::Type QuitRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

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
  // alone.
  QWidget* Main = MainFormValue ? WidgetOf(MainFormValue) : nullptr;
  QWidget* Owner = Main && Main->isVisible() && !Main->isMinimized() ? Main : nullptr;
  QMessageBox Box((Flags & MB_ICONERROR) ? QMessageBox::Critical : QMessageBox::NoIcon,
                  ToQString(Caption), ToQString(Text), QMessageBox::Ok, Owner);
  Box.setWindowModality(Qt::ApplicationModal);
  Box.exec();
  return IDOK;
}

AnsiString TApplication::ExeName() const {
  return AnsiString(QCoreApplication::applicationFilePath().toLocal8Bit().toStdString());
}
