// SPDX-License-Identifier: MIT
// What a port supplies for the desktop and the pointer.
#pragma once

#include "Screen.h"

#include <optional>

// The whole virtual desktop, in logical pixels.
int NativeDesktopWidth();
int NativeDesktopHeight();

TNativePtr<TMouse::TNative> NewMouseNative();

// Whether the window system tells a program of the pointer only while it is
// over one of the program's own windows (Wayland).
bool PointerKnownOnlyFromWindows();

// How the platform learns of every motion of the pointer, wherever it is
// and whatever window lies under it, and reports each (ReportPointerMotion
// in Inbound.h). Each report wakes the program, so it reports only while it
// is listened to; where it cannot tell those motions from the ones the
// program's windows see, it may report either way.
class TMotionWatch {
public:
  // Whether it can be counted on to report every motion, as far as it
  // knows by now.
  virtual bool ReportsEveryMotion() = 0;
  virtual void Listen(bool Value) = 0;

protected:
  ~TMotionWatch() = default;
};

// The mouse's watch; none where the platform has no way to learn of every
// motion.
TMotionWatch* MotionWatch(TMouse::TNative& Mouse);

// The pointer on the screen, in logical pixels, or nothing where it cannot
// be read.
std::optional<TPoint> ReadCursorPos(TMouse::TNative& Mouse);
