// SPDX-License-Identifier: MIT
#include "Timer.h"

#include "Screen.h"
#include "TimerPort.h"

namespace {

// A build for the test that compares the sleeping poll with a plain one
// defines TOUGHLUCK_TIMERS_NEVER_SLEEP.
#ifdef TOUGHLUCK_TIMERS_NEVER_SLEEP
constexpr bool MaySleep = false;
#else
constexpr bool MaySleep = true;
#endif

} // namespace

TTimer::TTimer(TComponent* Owner) : TComponent(Owner), NativeValue(NewTimerNative(*this)) {
  Restart();
}

TTimer::~TTimer() {
  if (Asleep) StopSleeping(*this);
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
    StopSleeping(*this);
  }
  if (EnabledValue && IntervalValue > 0)
    StartTimer(*NativeValue, IntervalValue);
  else
    StopTimer(*NativeValue);
}

void TTimer::Tick() {
  if (!Mouse) return OnTimer(this);
  const std::uint64_t Before = ActivityCount();
  const std::uint64_t MovesBefore = Mouse->MovesRead();
  OnTimer(this);
  const bool Changed = ActivityCount() != Before || Mouse->MovesRead() != MovesBefore;
  if (!MaySleep || Changed || !EnabledValue || !Mouse->SeesEveryMotion()) return;
  StopTimer(*NativeValue);
  Asleep = true;
  SleepUntilActivity(*this);
  // The pointer may have moved between the reading and the start of
  // listening, unheard: a reading made once listening has begun finds it.
  const std::uint64_t MovesAsleep = Mouse->MovesRead();
  Mouse->CursorPos();
  if (Mouse->MovesRead() != MovesAsleep) NoteActivity();
}

// A tick can still come no sooner than an interval after the last one that
// changed anything, since the tick after that changed nothing.
void TTimer::WakeOnActivity() {
  Asleep = false;
  StartTimer(*NativeValue, IntervalValue);
  TickSoon(*NativeValue);
}
