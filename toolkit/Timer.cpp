// SPDX-License-Identifier: MIT
#include "Timer.h"

#include "SleepingPoll.h"
#include "TimerPort.h"

TTimer::TTimer(TComponent* Owner) : TComponent(Owner), NativeValue(NewTimerNative(*this)) {
  Restart();
}

TTimer::~TTimer() {
  if (Asleep) StopSleepingPoll(*this);
}

void TTimer::SetInterval(int Milliseconds) {
  IntervalValue = Milliseconds;
  Restart();
}

void TTimer::SetEnabled(bool Value) {
  EnabledValue = Value;
  Restart();
}

// A timer with no interval never ticks.
void TTimer::Restart() {
  if (Asleep) {
    Asleep = false;
    StopSleepingPoll(*this);
  }
  if (EnabledValue && IntervalValue > 0)
    StartTimer(*NativeValue, IntervalValue);
  else
    StopTimer(*NativeValue);
}

void TTimer::Tick() {
  const TTickWatch Watch;
  OnTimer(this);
  if (!Watch.ChangedNothing() || !EnabledValue) return;
  StopTimer(*NativeValue);
  Asleep = true;
  SleepPoll(*this);
}

// A tick can still come no sooner than an interval after the last one that
// changed anything, since the tick after that changed nothing.
void TTimer::WakeOnActivity() {
  Asleep = false;
  StartTimer(*NativeValue, IntervalValue);
  TickSoon(*NativeValue);
}
