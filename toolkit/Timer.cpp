// SPDX-License-Identifier: MIT
#include "Timer.h"

void TTimer::SetInterval(int Milliseconds) {
  IntervalValue = Milliseconds;
  Restart();
}

void TTimer::SetEnabled(bool Value) {
  EnabledValue = Value;
  Restart();
}
