// SPDX-License-Identifier: MIT
// A test's run of the toolkit on the headless port: the platform's objects
// and a main form at 100, 100 with a panel inside it, made for each test
// function and gone after it.
#pragma once

#include "Application.h"
#include "Forms.h"
#include "HeadlessDesktop.h"
#include "Panels.h"
#include "Program.h"
#include "Screen.h"
#include "Timer.h"

#include <functional>

class THeadlessRun {
public:
  THeadlessRun() : Platform(Argc, Argv) {
    Application->CreateForm(Form);
    Form->SetBounds(100, 100, 400, 300);
    Panel = new TPanel(Form);
    Panel->SetParent(Form);
    Panel->SetBounds(150, 100, 100, 60);
    Form->Show();
  }
  ~THeadlessRun() { Application->DestroyForms(); }

  // A timer that reads the pointer at every tick, every 10 ms, as the
  // program's poll does, and does AlsoOnTick besides.
  TTimer* NewPoll(std::function<void()> AlsoOnTick = nullptr) {
    auto* Timer = new TTimer(Form);
    Timer->SetInterval(10);
    Timer->OnTimer.Bind([AlsoOnTick](TObject*) {
      Mouse->CursorPos();
      if (AlsoOnTick) AlsoOnTick();
    });
    return Timer;
  }

  // Whether the timers sleep after a second of ticking: the second after
  // that brings no tick.
  static bool FallAsleep() {
    Headless::AdvanceClock(1000);
    const std::uint64_t Before = Headless::Ticks();
    Headless::AdvanceClock(1000);
    return Headless::Ticks() == Before;
  }

  TForm* Form = nullptr;
  TPanel* Panel = nullptr;

private:
  int Argc = 1;
  char Name[10] = "headless";
  char* Argv[2] = {Name, nullptr};
  TPlatform Platform;
};
