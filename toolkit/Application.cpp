// SPDX-License-Identifier: MIT
#include "Application.h"

#include "Forms.h"

TApplication* Application = nullptr;

void TApplication::Adopt(TForm* Form) {
  Forms.push_back(Form);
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
  for (auto Form = Forms.rbegin(); Form != Forms.rend(); ++Form)
    delete *Form;
  Forms.clear();
}
