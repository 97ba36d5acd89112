// SPDX-License-Identifier: MIT
// The desktop and the pointer.
#pragma once

#include "Native.h"
#include "Types.h"

#include <optional>
#include <utility>

class TScreen {
public:
  // The size of the whole virtual desktop, asked afresh on every read.
  int DesktopWidth() const;
  int DesktopHeight() const;
};

struct TMouseNative;

class TMouse {
public:
  using TNative = TMouseNative; // how the platform learns of the pointer's motion
  TMouse();
  ~TMouse();

  // Whether every change of the pointer's position is noted as activity
  // by the platform: on X11 through XInput 2, on Wayland because the pointer
  // is only known from the window's own events. Elsewhere the pointer may
  // move unnoticed, and whoever reads it has to keep asking.
  bool SeesEveryMotion() const;

  // The pointer in screen coordinates, in logical pixels, or nothing where
  // the window system cannot tell where it is (the pointer is on another
  // screen, for one). On Wayland it is where the pointer last was over one
  // of the program's forms, and nothing before it has been seen there.
  std::optional<TPoint> CursorPos() const;

  // Where the program's windows last saw the pointer, in screen coordinates;
  // all that Wayland tells a program.
  void NoteSeen(TPoint Where) { Seen = Where; }
  std::optional<TPoint> LastSeen() const { return Seen; }

  // While a timer ticks, the reading its poll took as the tick began (see
  // SleepingPoll.h): CursorPos answers with it, so that the window system is
  // asked once a tick. Holding one returns what was held before, for the
  // tick to restore as it ends: a tick in a message box's loop may run
  // inside another.
  using THeldReading = std::optional<std::optional<TPoint>>;
  THeldReading HoldReading(std::optional<TPoint> Where) { return std::exchange(Held, Where); }
  void RestoreReading(const THeldReading& Before) { Held = Before; }

  TNative& Native() const { return *NativeValue; }

private:
  bool WatchReportsEveryMotion() const;

  std::optional<TPoint> Seen;
  THeldReading Held;
  TNativePtr<TNative> NativeValue;
};

extern TScreen* Screen;
extern TMouse* Mouse;
