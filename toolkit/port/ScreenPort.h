// SPDX-License-Identifier: MIT
// What a port supplies for the desktop and the pointer.
//
// Every point on the screen a port hands the toolkit or takes from it lies
// in one plane over every monitor: counted from the primary monitor's
// top-left corner, x to the right and y down, in logical pixels of the
// primary monitor's scale (a monitor left of or above it has negative
// ones). So are a pointer reading (ReadCursorPos), a mouse event's OnScreen
// (TMouseInput in Forms.h), a form's outer bounds and its moves
// (FormOuterBounds and MoveForm in FormPort.h), the point ScreenToControl
// takes (ControlPort.h) and the desktop's size below. A platform that
// counts each monitor apart, or in device pixels, converts.
#pragma once

#include "Screen.h"

#include <optional>

// The whole virtual desktop, in logical pixels.
int NativeDesktopWidth();
int NativeDesktopHeight();

TNativePtr<TMouse::TNative> NewMouseNative();
void DestroyNative(TMouse::TNative* Native);

// Whether the window system tells a program of the pointer only while it is
// over one of the program's own windows (Wayland).
bool PointerKnownOnlyFromWindows();

// What the toolkit listens to from the whole screen: nothing, every motion
// of the pointer, or only its buttons pressed and released. The last while
// the pointer lies where no control can tell one place from another (see
// PointerSight.h): from there only the program's own windows, which
// report the pointer entering them, or a button, which may give another
// program a grab that keeps them from reporting it, can bring it back.
enum class TListenFor { Nothing, EveryMotion, ButtonsOnly };

// How the platform learns of the pointer wherever it is and whatever window
// lies under it, and reports what it listens for (ReportPointerMotion in
// Inbound.h). Each report wakes the program, so it reports only what it is
// listened for; where it cannot tell those reports from the ones the
// program's windows get, or buttons from motions, it may report more.
class TMotionWatch {
public:
  // Whether it can be counted on to report every motion, as far as it
  // knows by now.
  virtual bool ReportsEveryMotion() = 0;
  virtual void Listen(TListenFor What) = 0;

protected:
  ~TMotionWatch() = default;
};

// The mouse's watch; none where the platform has no way to learn of every
// motion.
TMotionWatch* MotionWatch(TMouse::TNative& Mouse);

// A reading of the pointer: where it is on the screen, in logical pixels,
// and whether any of its buttons is held, where that is known.
struct TPointerReading {
  TPoint Where;
  bool ButtonHeld = false;
};

// Nothing where the pointer cannot be read.
std::optional<TPointerReading> ReadCursorPos(TMouse::TNative& Mouse);
