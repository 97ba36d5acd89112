// SPDX-License-Identifier: MIT
// When a timer's tick lets it sleep, and what the toolkit listens for on the
// whole screen meanwhile.
//
// A tick has changed nothing when nothing happened while it ran (Activity.h)
// and the pointer, read as it began, is where the reading at the tick before
// found it: a handler's tick depends only on the pointer and on the state
// that events change, so the next tick would change nothing either. Its
// timer then sleeps until something happens. Where the pointer may move
// unnoticed (TMouse::SeesEveryMotion), no timer ever sleeps.
//
// While any timer sleeps, every motion of the pointer anywhere is listened
// to, and wakes it; while none does, none is, since a ticking timer reads the
// pointer itself and each motion reported on top would only wake the program
// in between, to learn nothing. While the pointer lies out of sight (see
// PointerSight.h), a reading that finds it out of sight again has learned
// nothing either, and listening needs no more than its buttons.
#pragma once

#include "Activity.h"
#include "Screen.h"

#include <cstdint>

// Watches one tick, from its start to its end. Where its timer may sleep,
// it reads the pointer as the tick begins and holds that reading for the
// tick (TMouse::HoldReading), so that the handler that reads the pointer
// costs the window system no second question.
class TTickWatch {
public:
  TTickWatch();
  ~TTickWatch();
  TTickWatch(const TTickWatch&) = delete;
  TTickWatch& operator=(const TTickWatch&) = delete;

  // Whether the tick has changed nothing so far, so that its timer may sleep.
  bool ChangedNothing() const;

private:
  std::uint64_t ActivityBefore;
  bool MaySleep;
  bool PointerMoved = true;
  TMouse::THeldReading HeldBefore;
};

// Timer sleeps until the next activity, or until StopSleepingPoll; where
// the pointer has moved meanwhile, that wakes it at once.
void SleepPoll(TSleeper& Timer);
void StopSleepingPoll(TSleeper& Timer);
