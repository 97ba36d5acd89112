// SPDX-License-Identifier: MIT
#include "Screen.h"

#include "ScreenPort.h"

TScreen* Screen = nullptr;
TMouse* Mouse = nullptr;

int TScreen::DesktopWidth() const { return NativeDesktopWidth(); }
int TScreen::DesktopHeight() const { return NativeDesktopHeight(); }

TMouse::TMouse() : NativeValue(NewMouseNative()) {}

TMouse::~TMouse() = default;

bool TMouse::WatchReportsEveryMotion() const {
  TMotionWatch* Watch = MotionWatch(*NativeValue);
  return Watch && Watch->ReportsEveryMotion();
}

bool TMouse::SeesEveryMotion() const {
  return PointerKnownOnlyFromWindows() || WatchReportsEveryMotion();
}

// Where a program learns of the pointer only over its own windows, the last
// place the form saw it is the best answer there is, and before the form has
// seen it there is none: the platform's answer then is no place on the screen.
std::optional<TPoint> TMouse::CursorPos() const {
  if (Held) return *Held;
  if (PointerKnownOnlyFromWindows()) return Seen;
  const std::optional<TPointerReading> Reading = ReadCursorPos(*NativeValue);
  if (!Reading) return std::nullopt;
  return Reading->Where;
}
