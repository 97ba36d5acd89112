// SPDX-License-Identifier: MIT
#include "Screen.h"

#include "ScreenPort.h"

TScreen* Screen = nullptr;
TMouse* Mouse = nullptr;

int TScreen::DesktopWidth() const { return NativeDesktopWidth(); }
int TScreen::DesktopHeight() const { return NativeDesktopHeight(); }

TMouse::TMouse() : NativeValue(NewMouseNative()) {}

TMouse::~TMouse() = default;

bool TMouse::SeesEveryMotion() const {
  if (PointerKnownOnlyFromWindows()) return true;
  TMotionWatch* Watch = MotionWatch(*NativeValue);
  return Watch && Watch->ReportsEveryMotion();
}

void TMouse::ListenToEveryMotion(bool Listen) {
  if (TMotionWatch* Watch = MotionWatch(*NativeValue)) Watch->Listen(Listen);
}

// Where a program learns of the pointer only over its own windows, the last
// place they saw it is the best answer there is.
std::optional<TPoint> TMouse::CursorPos() const {
  const std::optional<TPoint> Where =
      PointerKnownOnlyFromWindows() && LastSeen ? LastSeen : ReadCursorPos(*NativeValue);
  if (Where != LastRead) {
    LastRead = Where;
    ++MovesReadValue;
  }
  return Where;
}
