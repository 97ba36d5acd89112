// SPDX-License-Identifier: MIT
// Everything that may change what a timer's tick does: input, a window or
// control that moves, resizes, shows or hides, and a motion of the pointer
// anywhere on the screen. The toolkit notes each as it happens (the port
// reports what the window system sees, port/Inbound.h); whatever sleeps
// until then (see SleepingPoll.h) wakes at the first.
#pragma once

#include <cstdint>

void NoteActivity();

// How many things have happened so far.
std::uint64_t ActivityCount();

// What sleeps until the next activity.
class TSleeper {
public:
  virtual void WakeOnActivity() = 0;

protected:
  ~TSleeper() = default;
};

// Sleeper sleeps until the next activity, or no longer.
void SleepUntilActivity(TSleeper& Sleeper);
void StopSleeping(TSleeper& Sleeper);
