// SPDX-License-Identifier: MIT
// The desktop and the pointer.
#pragma once

#include "Native.h"
#include "Types.h"

#include <cstdint>
#include <optional>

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

  // Whether every motion of the pointer, anywhere, is noted from now on, or
  // only what the program's windows see: each one wakes the program. While
  // the pointer was last read out of sight (see MovesRead), listening needs
  // no more than its buttons.
  void ListenToEveryMotion(bool Listen);

  // The pointer in screen coordinates, in logical pixels, or nothing where
  // the window system cannot tell where it is (the pointer is on another
  // screen, for one). On Wayland it is where the pointer last was over one
  // of the program's forms, and nothing before it has been seen there.
  std::optional<TPoint> CursorPos() const;

  // Where the program's windows last saw the pointer, in screen coordinates;
  // all that Wayland tells a program.
  void NoteSeen(TPoint Where) { LastSeen = Where; }

  // How often CursorPos has found the pointer elsewhere than at the reading
  // before, and so learned something: a poll whose reading finds it where it
  // was has learned nothing, nor has one that finds it out of sight where
  // the reading before found it out of sight too. Out of sight is outside
  // the client area of every form, none of whose controls, a pixel wider
  // and taller, lies outside that area or under another window, with no
  // button held: no control could tell one such place from another, and
  // the pointer can leave them only into a window of the program's, which
  // reports it, or with a button held, which may give another program a
  // grab that keeps the program's windows from reporting it.
  std::uint64_t MovesRead() const { return MovesReadValue; }

private:
  bool WatchReportsEveryMotion() const;

  std::optional<TPoint> LastSeen;
  mutable std::optional<TPoint> LastRead;
  mutable bool LastOutOfSight = false;
  mutable std::uint64_t MovesReadValue = 0;
  TNativePtr<TNative> NativeValue;
};

extern TScreen* Screen;
extern TMouse* Mouse;
