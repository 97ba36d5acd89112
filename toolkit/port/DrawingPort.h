// SPDX-License-Identifier: MIT
// For a port whose forms draw the controls inside them themselves, as the
// Win32 one does, rather than giving each a window of the window system's:
// the toolkit walks the controls and works out where each one lies, how
// much of it shows and which font it writes with; the port draws each one
// on its own surface.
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
  // the font of FontOwner (see FontOwner below; none for the system's).
  virtual void DrawControl(TControl& Control, const TDeviceRect& Area, const TDeviceRect& Shown,
                           const TControl* FontOwner) = 0;

protected:
  ~TDrawingSurface() = default;
};

// Draws Form over Client and every visible control inside it, the lowest
// first, each clipped to its parent, and all of them to Dirty. Each edge is
// worked out from the control's place in the program's pixels, so that
// edges that meet there meet on the surface at any scale.
void DrawControls(TControl& Form, TDrawingSurface& Surface, const TDeviceRect& Client,
                  const TDeviceRect& Dirty);

// The control whose font Control writes with: the nearest of itself and its
// parents whose font has been given a name or a size; none where the
// system's font applies.
const TControl* FontOwner(const TControl& Control);
