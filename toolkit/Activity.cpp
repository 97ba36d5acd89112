// SPDX-License-Identifier: MIT
#include "Activity.h"

#include "Screen.h"
#include "Timer.h"

#include <utility>
#include <vector>

namespace {

std::uint64_t Count = 0;

std::vector<TTimer*>& Sleeping() {
  static std::vector<TTimer*> Timers;
  return Timers;
}

// A ticking timer reads the pointer itself, and every motion reported on
// top of that would only wake the program in between, as often as the mouse
// reports, to learn nothing.
void ListenWhileAnySleeps() {
  if (Mouse) Mouse->ListenToEveryMotion(!Sleeping().empty());
}

} // namespace

void NoteActivity() {
  ++Count;
  if (Sleeping().empty()) return;
  const std::vector<TTimer*> Waking = std::exchange(Sleeping(), {});
  ListenWhileAnySleeps();
  for (TTimer* Timer : Waking)
    Timer->Wake();
}

std::uint64_t ActivityCount() { return Count; }

void SleepUntilActivity(TTimer& Timer) {
  Sleeping().push_back(&Timer);
  ListenWhileAnySleeps();
}

void StopSleeping(TTimer& Timer) {
  std::erase(Sleeping(), &Timer);
  ListenWhileAnySleeps();
}
