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
};

extern TScreen* Screen;
extern TMouse* Mouse;
