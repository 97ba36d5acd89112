// SPDX-License-Identifier: MIT
#include "Application.h"

#include "Forms.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSessionManager>

TApplication* Application = nullptr;

namespace {

const QEvent::Type QuitRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

// Logging off or shutting down asks the main form, as a close request does.
TApplication::TApplication() {
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &TApplication::AnswerSessionManager);
}

TApplication::~TApplication() { DestroyForms(); }

void TApplication::Adopt(TForm* Form) {
  Forms.push_back(Form);
  try {
    Form->DoCreate();
  } catch (const std::exception& Error) {
    ShowException(Error);
  }
  if (!MainFormValue) MainFormValue = Form;
}

// Without leave to interact there is no box to say why, and the answer is
// still no; once the run is ending anyway it is yes.
void TApplication::AnswerSessionManager(QSessionManager& Manager) {
  if (!MainFormValue || TerminatedMark) return;
  if (!Manager.allowsInteraction() || !MainFormValue->QueryClose()) Manager.cancel();
}

void TApplication::Run() {
  if (!MainFormValue) return;
  MainFormValue->Show();
  do {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  } while (!TerminatedMark);
}

void TApplication::Terminate() { QCoreApplication::postEvent(this, new QEvent(QuitRequest)); }

void TApplication::ProcessMessages() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

bool TApplication::event(QEvent* Event) {
  if (Event->type() != QuitRequest) return QObject::event(Event);
  TerminatedMark = true;
  return true;
}

int TApplication::MessageBox(const AnsiString& Text, const AnsiString& Caption, int Flags) {
  if (MessageBoxHook) return MessageBoxHook(Text, Caption, Flags);
  // A box belongs to the window on the screen, so the window manager keeps
  // it above that window and centres it there. Before the window is shown, or
  // while it is minimised (a window manager keeps a minimised window's boxes
  // out of sight too, and a box nobody sees blocks the window), it stands
  // alone.
  const bool OnScreen =
      MainFormValue && MainFormValue->isVisible() && !MainFormValue->isMinimized();
  QWidget* Owner = OnScreen ? MainFormValue : nullptr;
  QMessageBox Box((Flags & MB_ICONERROR) ? QMessageBox::Critical : QMessageBox::NoIcon,
                  Caption.ToQString(), Text.ToQString(), QMessageBox::Ok, Owner);
  Box.setWindowModality(Qt::ApplicationModal);
  Box.exec();
  return IDOK;
}

AnsiString TApplication::ExeName() const {
  return AnsiString(QCoreApplication::applicationFilePath().toLocal8Bit());
}

void TApplication::ShowException(const std::exception& Error) {
  MessageBox(AnsiString(Error.what()), ExtractFileName(ExeName()), MB_OK | MB_ICONERROR);
}

void TApplication::DestroyForms() {
  MainFormValue = nullptr;
  for (auto Form = Forms.rbegin(); Form != Forms.rend(); ++Form)
    delete *Form;
  Forms.clear();
}
