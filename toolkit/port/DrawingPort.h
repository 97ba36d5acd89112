// SPDX-License-Identifier: MIT
// For a port whose forms draw the controls inside them themselves, as the
// Win32 one does, rather than giving each a window of the window system's:
// the toolkit walks the controls and works out where each one lies, how
// much of it shows and which font it writes with (DrawControls in
// CoreHelpers.h); the port draws each one on its own surface.
#pragma once

#include "ControlPort.h"

// A rectangle on a drawing surface, in its device pixels, right and bottom
// edges outside.
struct TDeviceRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

class TDrawingSurface {
public:
  // A measure in the program's pixels in the surface's device pixels,
  // rounded the same way for every edge.
  virtual int ToDevice(int Logical) const = 0;

  // Draws Control over Area, showing only Shown, which lies inside it, in
  // the font of FontOwner (see CoreHelpers.h; none for the system's).
  virtual void DrawControl(TControl& Control, const TDeviceRect& Area, const TDeviceRect& Shown,
                           const TControl* FontOwner) = 0;

protected:
  ~TDrawingSurface() = default;
};
