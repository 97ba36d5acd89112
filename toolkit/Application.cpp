// SPDX-License-Identifier: MIT
#include "Application.h"

#include "ApplicationPort.h"
#include "FormPort.h"

TApplication* Application = nullptr;

TApplication::TApplication() : NativeValue(NewApplicationNative(*this)) {}

TApplication::~TApplication() { DestroyForms(); }

// One pass at least, so that a quit asked for before the run still lets the
// window come up for a moment.
//
// A shortcut set to run the program maximised or minimised starts it with
// that show command. Every command that minimises starts the window
// minimised: a shortcut gives SW_SHOWMINNOACTIVE, Wine's start /min
// SW_SHOWMINIMIZED.
void TApplication::Run() {
  if (!MainFormValue) return;
  switch (StartShowCommand()) {
  case SW_SHOWMAXIMIZED:
    MainFormValue->SetStartState(wsMaximized);
    break;
  case SW_SHOWMINIMIZED:
  case SW_MINIMIZE:
  case SW_SHOWMINNOACTIVE:
    MainFormValue->SetStartState(wsMinimized);
    break;
  default:
    break;
  }
  MainFormValue->Show();
  HandlePendingMessages(*NativeValue);
  while (!TerminatedMark && HandleMessagesOrWait(*NativeValue)) {
  }
}

void TApplication::Terminate() { PostQuitRequest(*NativeValue); }

void TApplication::ProcessMessages() { HandlePendingMessages(*NativeValue); }

// A box belongs to the window on the screen, which keeps it above itself.
// Before the window is shown, or while it is minimised (a box nobody sees
// would block the window), it stands alone.
int TApplication::MessageBox(const AnsiString& Text, const AnsiString& Caption, int Flags) {
  if (MessageBoxHook) return MessageBoxHook(Text, Caption, Flags);
  TForm* Owner = MainFormValue && FormOnScreen(*MainFormValue) ? MainFormValue : nullptr;
  return ShowMessageBox(Text, Caption, Flags, Owner);
}

AnsiString TApplication::ExeName() const { return ExecutablePath(); }

void TApplication::Adopt(TForm* Form) {
  FormsValue.push_back(Form);
  try {
    Form->DoCreate();
  } catch (const std::exception& Error) {
    ShowException(Error);
  }
  if (!MainFormValue) MainFormValue = Form;
}

bool TApplication::SessionMayEnd(bool Interactive) {
  if (!MainFormValue || TerminatedMark) return true;
  return Interactive && MainFormValue->QueryClose();
}

void TApplication::ShowException(const std::exception& Error) {
  MessageBox(AnsiString(Error.what()), ExtractFileName(ExeName()), MB_OK | MB_ICONERROR);
}

void TApplication::DestroyForms() {
  MainFormValue = nullptr;
  for (auto Form = FormsValue.rbegin(); Form != FormsValue.rend(); ++Form)
    delete *Form;
  FormsValue.clear();
}
