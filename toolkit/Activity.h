// SPDX-License-Identifier: MIT
// Everything that may change what a timer's tick does: input, a window or
// control that moves, resizes, shows or hides, and a motion of the pointer
// anywhere on the screen. The platform notes each as it happens; a timer
// that sleeps (see Timer.h) wakes at the first.
#pragma once

#include <cstdint>

class TTimer;

void NoteActivity();

// How many things have happened so far.
std::uint64_t ActivityCount();

// Timer sleeps until the next activity, or no longer. While any timer
// sleeps, the mouse listens for every motion of the pointer.
void SleepUntilActivity(TTimer& Timer);
void StopSleeping(TTimer& Timer);
