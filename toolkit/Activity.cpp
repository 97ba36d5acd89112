// SPDX-License-Identifier: MIT
#include "Activity.h"

#include "Screen.h"

#include <utility>
#include <vector>

namespace {

std::uint64_t Count = 0;

std::vector<TSleeper*>& Sleeping() {
  static std::vector<TSleeper*> Sleepers;
  return Sleepers;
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
  const std::vector<TSleeper*> Waking = std::exchange(Sleeping(), {});
  ListenWhileAnySleeps();
  for (TSleeper* Sleeper : Waking)
    Sleeper->WakeOnActivity();
}

std::uint64_t ActivityCount() { return Count; }

void SleepUntilActivity(TSleeper& Sleeper) {
  Sleeping().push_back(&Sleeper);
  ListenWhileAnySleeps();
}

void StopSleeping(TSleeper& Sleeper) {
  std::erase(Sleeping(), &Sleeper);
  ListenWhileAnySleeps();
}
