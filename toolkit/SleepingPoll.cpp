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
constexpr bool MaySleep = false;
#else
constexpr bool MaySleep = true;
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

// Reads the pointer, and whether that has learned something: found it
// elsewhere than the reading before, unless out of sight both times. Where
// a program learns of the pointer only over its own windows, the reading is
// where they last saw it.
bool PointerMoved() {
  std::optional<TPoint> Where;
  bool OutOfSight = false;
  if (PointerKnownOnlyFromWindows()) {
    Where = Mouse->CursorPos();
  } else if (const std::optional<TPointerReading> Reading = ReadCursorPos(Mouse->Native())) {
    Where = Reading->Where;
    // Only a timer that may sleep while motion anywhere is reported has a
    // use for it.
    TMotionWatch* MotionWatch = Watch();
    OutOfSight = !Reading->ButtonHeld && MotionWatch && MotionWatch->ReportsEveryMotion() &&
                 PointerOutOfSight(Reading->Where);
  }
  const bool Moved = Where != LastRead && !(OutOfSight && LastOutOfSight);
  LastRead = Where;
  LastOutOfSight = OutOfSight;
  return Moved;
}

} // namespace

TTickMark MarkTick() { return {ActivityCount()}; }

bool TickChangedNothing(TTickMark Mark) {
  if (!Mouse) return false;
  const bool Moved = PointerMoved();
  return MaySleep && !Moved && ActivityCount() == Mark.Activity && Mouse->SeesEveryMotion();
}

void SleepPoll(TSleeper& Timer) {
  if (Asleep.empty()) SleepUntilActivity(Waker);
  Asleep.push_back(&Timer);
  ListenForSleepers();
  // The pointer may have moved between the reading and the start of
  // listening, unheard: a reading made once listening has begun finds it.
  if (PointerMoved()) NoteActivity();
}

void StopSleepingPoll(TSleeper& Timer) {
  std::erase(Asleep, &Timer);
  if (Asleep.empty()) StopSleeping(Waker);
  ListenForSleepers();
}
