// SPDX-License-Identifier: MIT
#include "Screen.h"

#include "PointerSight.h"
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

void TMouse::ListenToEveryMotion(bool Listen) {
  TMotionWatch* Watch = MotionWatch(*NativeValue);
  if (!Watch) return;
  Watch->Listen(!Listen          ? TListenFor::Nothing
                : LastOutOfSight ? TListenFor::ButtonsOnly
                                 : TListenFor::EveryMotion);
}

// Where a program learns of the pointer only over its own windows, the last
// place the form saw it is the best answer there is, and before the form has
// seen it there is none: the platform's answer then is no place on the screen.
std::optional<TPoint> TMouse::CursorPos() const {
  std::optional<TPoint> Where;
  bool OutOfSight = false;
  if (PointerKnownOnlyFromWindows()) {
    Where = LastSeen;
  } else if (const std::optional<TPointerReading> Reading = ReadCursorPos(*NativeValue)) {
    Where = Reading->Where;
    // Only a timer that may sleep while motion anywhere is reported has a
    // use for it.
    OutOfSight =
        !Reading->ButtonHeld && WatchReportsEveryMotion() && PointerOutOfSight(Reading->Where);
  }
  if (Where != LastRead && !(OutOfSight && LastOutOfSight)) ++MovesReadValue;
  LastRead = Where;
  LastOutOfSight = OutOfSight;
  return Where;
}
