// SPDX-License-Identifier: MIT
#include "SleepingPoll.h"

#include "PointerSight.h"
#include "ScreenPort.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The toolkit whose timers never sleep, for the test that compares the
// sleeping poll with a plain one, is built with TOUGHLUCK_TIMERS_NEVER_SLEEP.
#ifdef TOUGHLUCK_TIMERS_NEVER_SLEEP
constexpr bool MaySleepAtAll = false;
#else
constexpr bool MaySleepAtAll = true;
#endif

std::vector<TSleeper*> Asleep;

// Where the poll's last reading found the pointer, and whether out of sight.
std::optional<TPoint> LastRead;
bool LastOutOfSight = false;

TMotionWatch* Watch() { return MotionWatch(Mouse->Native()); }

void ListenForSleepers() {
  if (TMotionWatch* MotionWatch = Watch())
    MotionWatch->Listen(Asleep.empty()   ? TListenFor::Nothing
                        : LastOutOfSight ? TListenFor::ButtonsOnly
                                         : TListenFor::EveryMotion);
}

// Wakes every sleeping timer at the first activity.
class TWaker final : public TSleeper {
  void WakeOnActivity() override {
    const std::vector<TSleeper*> Waking = std::exchange(Asleep, {});
    ListenForSleepers();
    for (TSleeper* Timer : Waking)
      Timer->WakeOnActivity();
  }
} Waker;

// A reading of the pointer: where it is, and whether out of sight. Where a
// program learns of the pointer only over its own windows, where they last
// saw it.
struct TReading {
  std::optional<TPoint> Where;
  bool OutOfSight = false;
};

TReading ReadPointer() {
  if (PointerKnownOnlyFromWindows()) return {Mouse->LastSeen(), false};
  const std::optional<TPointerReading> Reading = ReadCursorPos(Mouse->Native());
  if (!Reading) return {};
  // Only a timer that may sleep while motion anywhere is reported has a use
  // for it.
  TMotionWatch* MotionWatch = Watch();
  return {Reading->Where, !Reading->ButtonHeld && MotionWatch &&
                              MotionWatch->ReportsEveryMotion() &&
                              PointerOutOfSight(Reading->Where)};
}

// Whether a reading has learned something: found the pointer elsewhere
// than the reading before, unless out of sight both times.
bool Learned(const TReading& Reading) {
  const bool Moved = Reading.Where != LastRead && !(Reading.OutOfSight && LastOutOfSight);
  LastRead = Reading.Where;
  LastOutOfSight = Reading.OutOfSight;
  return Moved;
}

} // namespace

// A timer that cannot sleep has no use for a reading of its own.
TTickWatch::TTickWatch()
    : ActivityBefore(ActivityCount()),
      MaySleep(MaySleepAtAll && Mouse && Mouse->SeesEveryMotion()) {
  if (!MaySleep) return;
  const TReading Reading = ReadPointer();
  PointerMoved = Learned(Reading);
  HeldBefore = Mouse->HoldReading(Reading.Where);
}

TTickWatch::~TTickWatch() {
  if (MaySleep) Mouse->RestoreReading(HeldBefore);
}

bool TTickWatch::ChangedNothing() const {
  return MaySleep && !PointerMoved && ActivityCount() == ActivityBefore;
}

void SleepPoll(TSleeper& Timer) {
  if (Asleep.empty()) SleepUntilActivity(Waker);
  Asleep.push_back(&Timer);
  ListenForSleepers();
  // The pointer may have moved between the reading and the start of
  // listening, unheard: a reading made once listening has begun finds it.
  if (Learned(ReadPointer())) NoteActivity();
}

void StopSleepingPoll(TSleeper& Timer) {
  std::erase(Asleep, &Timer);
  if (Asleep.empty()) StopSleeping(Waker);
  ListenForSleepers();
}
