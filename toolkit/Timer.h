// SPDX-License-Identifier: MIT
// A timer on the GUI thread that raises OnTimer every Interval milliseconds
// while it is enabled; it ticks in the main loop and in the nested loops of
// message boxes alike.
//
// Once a tick has changed nothing, it sleeps until something happens (see
// SleepingPoll.h), then ticks at once and again at its interval from that
// moment.
#pragma once

#include "Activity.h"
#include "Classes.h"
#include "Events.h"
#include "Native.h"

struct TTimerNative;

class TTimer : public TComponent, private TSleeper {
public:
  using TNative = TTimerNative; // the platform's timer
  explicit TTimer(TComponent* Owner);
  ~TTimer() override;

  int Interval() const { return IntervalValue; }
  void SetInterval(int Milliseconds);
  bool Enabled() const { return EnabledValue; }
  void SetEnabled(bool Value);

  TNotifyEvent OnTimer;

private:
  friend void ReportTick(TTimer& Timer);
  // Raises OnTimer, then sleeps if that changed nothing.
  void Tick();
  void Restart();
  void WakeOnActivity() override;

  int IntervalValue = 1000;
  bool EnabledValue = true;
  bool Asleep = false;
  TNativePtr<TNative> NativeValue;
};
