// SPDX-License-Identifier: MIT
#include "Timer.h"

#include "TimerPort.h"

TTimer::TTimer(TComponent* Owner) : TComponent(Owner), NativeValue(NewTimerNative(*this)) {
  Restart();
}

TTimer::~TTimer() = default;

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
  if (EnabledValue && IntervalValue > 0)
    StartTimer(*NativeValue, IntervalValue);
  else
    StopTimer(*NativeValue);
}
