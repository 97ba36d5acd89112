// The desktop and the pointer.
#pragma once

#include "Types.h"

#include <optional>

class TScreen {
public:
  // The size of the whole virtual desktop, asked afresh on every read.
  int DesktopWidth() const;
  int DesktopHeight() const;
};

class TMouse {
public:
  // The pointer in screen coordinates, in logical pixels, or nothing where
  // the window system cannot tell where it is (the pointer is on another
  // screen, for one). On Wayland it is where the pointer last was over one
  // of the program's own windows.
  std::optional<TPoint> CursorPos() const;

  // Where the program's windows last saw the pointer, in screen coordinates;
  // all that Wayland tells a program.
  void NoteSeen(TPoint Where) { LastSeen = Where; }

private:
  std::optional<TPoint> LastSeen;
};

extern TScreen* Screen;
extern TMouse* Mouse;
