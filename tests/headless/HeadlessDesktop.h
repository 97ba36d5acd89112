// SPDX-License-Identifier: MIT
// A window system with no screen, for the tests that drive the toolkit's
// shared code through a port of their own: its clock runs only when a test
// moves it on, its pointer goes where a test puts it, and it counts every
// time it wakes the program.
#pragma once

#include "Types.h"

#include <cstdint>

class TForm;

namespace Headless {

// Moves the clock on by Milliseconds, ticking each running timer whenever
// it falls due on the way, and handling what is posted after each tick.
void AdvanceClock(int Milliseconds);

// Handles what has been posted: quit requests and ticks asked for soon.
void HandlePosted();

// Puts the pointer at Where on the screen. The form whose client area lies
// under it has a mouse move, and whoever listens to every motion hears of
// it.
void MovePointer(TPoint Where);

// Whether the window system reports every motion of the pointer, as XInput
// 2 does, or lets it move unnoticed; it does, unless a test says otherwise.
void SetReportsEveryMotion(bool Reports);

// Whether the toolkit listens to every motion now.
bool ListeningToEveryMotion();

// The ticks delivered and the motions reported so far: each one woke the
// program.
std::uint64_t Ticks();
std::uint64_t MotionReports();

// Where a form's client area begins inside its outer bounds.
inline constexpr TPoint FrameOffset{4, 24};

// The form shown topmost whose client area lies under Where, if any.
TForm* FormUnder(TPoint Where);

} // namespace Headless
