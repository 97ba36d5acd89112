// SPDX-License-Identifier: MIT
// A test's run of the toolkit on the headless port: the platform's objects
// and a main form, made for each test function and gone after it.
#pragma once

#include "Application.h"
#include "Forms.h"
#include "Program.h"

#include <memory>

class THeadlessRun {
public:
  THeadlessRun() : Platform(Argc, Argv) {
    Application->CreateForm(Form);
    Form->SetBounds(100, 100, 400, 300);
    Form->Show();
  }
  ~THeadlessRun() { Application->DestroyForms(); }

  TForm* Form = nullptr;

private:
  int Argc = 1;
  char Name[10] = "headless";
  char* Argv[2] = {Name, nullptr};
  TPlatform Platform;
};
