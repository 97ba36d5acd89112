// SPDX-License-Identifier: MIT
// A timer on the GUI thread that raises OnTimer every Interval milliseconds
// while it is enabled; it ticks in the main loop and in the nested loops of
// message boxes alike.
//
// A platform may let it sleep while a tick could change nothing: a
// handler's tick depends only on the pointer and on the state that events
// change, so once a tick has changed nothing, the next would change nothing
// either until something happens.
#pragma once

#include "Classes.h"
#include "Events.h"
#include "Native.h"

class TTimer : public TComponent {
public:
  struct TNative; // the platform's timer
  explicit TTimer(TComponent* Owner);
  ~TTimer() override;

  int Interval() const { return IntervalValue; }
  void SetInterval(int Milliseconds);
  bool Enabled() const { return EnabledValue; }
  void SetEnabled(bool Value);

  TNotifyEvent OnTimer;

private:
  void Restart();

  int IntervalValue = 1000;
  bool EnabledValue = true;
  TNativePtr<TNative> NativeValue;
};

void DestroyNative(TTimer::TNative* Native);
