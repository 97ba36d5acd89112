// SPDX-License-Identifier: MIT
#include "Activity.h"

#include <utility>
#include <vector>

namespace {

// Counts activity and keeps the list of sleepers that the next activity wakes, each entry serving
// for one waking.
std::uint64_t Count = 0;

std::vector<TSleeper*>& Sleeping() {
  static std::vector<TSleeper*> Sleepers;
  return Sleepers;
}

} // namespace

void NoteActivity() {
  ++Count;
  if (Sleeping().empty()) return;
  // The list is emptied first, so a sleeper that goes back to sleep while being woken waits for
  // the next activity.
  const std::vector<TSleeper*> Waking = std::exchange(Sleeping(), {});
  for (TSleeper* Sleeper : Waking)
    Sleeper->WakeOnActivity();
}

std::uint64_t ActivityCount() { return Count; }

void SleepUntilActivity(TSleeper& Sleeper) { Sleeping().push_back(&Sleeper); }

void StopSleeping(TSleeper& Sleeper) { std::erase(Sleeping(), &Sleeper); }
