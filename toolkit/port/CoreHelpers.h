// SPDX-License-Identifier: MIT
// What the toolkit's shared code offers a port to build on, besides the
// reports of Inbound.h. A port calls these; it implements none of them.
#pragma once

#include "DrawingPort.h"

#include <optional>

// The control at the top of Control's parents (a form, where it is in one),
// with Origin set to where Control's client area begins in that one's.
const TControl& TopmostParent(const TControl& Control, TPoint& Origin);

// A panel's bevel, one of the program's pixels wide: the colour of its top
// and left edges and that of its bottom and right ones; none for bvNone.
struct TBevelColors {
  TColor TopLeft;
  TColor BottomRight;
};
std::optional<TBevelColors> BevelColors(TBevelCut Bevel);

// For a port whose forms draw their controls themselves (DrawingPort.h):
// draws Form over Client and every visible control inside it, the lowest
// first, each clipped to its parent, and all of them to Dirty. Each edge is
// worked out from the control's place in the program's pixels, so that
// edges that meet there meet on the surface at any scale.
void DrawControls(TControl& Form, TDrawingSurface& Surface, const TDeviceRect& Client,
                  const TDeviceRect& Dirty);

// The control whose font Control writes with: the nearest of itself and its
// parents whose font has been given a name or a size; none where the
// system's font applies.
const TControl* FontOwner(const TControl& Control);
