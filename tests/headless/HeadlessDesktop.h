// SPDX-License-Identifier: MIT
// A window system with no screen, for the tests that drive the toolkit's
// shared code through a port of their own: its clock runs only when a test
// moves it on, its pointer goes where a test puts it, and it counts every
// time it wakes the program.
#pragma once

#include "ScreenPort.h"

#include <cstdint>
#include <functional>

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

// Puts the pointer at Where on the screen at once, and has the window system
// tell of the move, as MovePointer does but with Held held, once what is
// posted is handled.
void MovePointerLater(TPoint Where, TShiftState Held = TShiftState());

// Has Call run when what is posted is handled, after what is posted already.
void Post(std::function<void()> Call);

// Presses or releases a button of the pointer where it is, outside the
// program's windows; whoever listens for buttons hears of it.
void HoldButton(bool Held);

// The next time the toolkit changes what it listens for, the pointer goes
// to Where just before the change takes effect, so that no report comes.
void MoveUnheardAtNextListen(TPoint Where);

// Whether the window system reports every motion of the pointer, as XInput
// 2 does, or lets it move unnoticed; it does, unless a test says otherwise.
void SetReportsEveryMotion(bool Reports);

// What the toolkit listens for on the whole screen now.
TListenFor Listening();

// Puts another program's window over every form, or takes it away, and
// reports the change.
void SetFormsCovered(bool Covered);

// The ticks delivered and the pointer's reports so far: each one woke the
// program.
std::uint64_t Ticks();
std::uint64_t PointerReports();

// How often the program has asked where the pointer is.
std::uint64_t PointerReadings();

// The show command the program was started with from now on; none unless a
// test says otherwise.
void SetStartShowCommand(int Command);

// Where a form's client area begins inside its outer bounds.
inline constexpr TPoint FrameOffset{4, 24};

// The form shown topmost whose client area lies under Where, if any.
TForm* FormUnder(TPoint Where);

} // namespace Headless
