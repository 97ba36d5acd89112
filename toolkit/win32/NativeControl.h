// SPDX-License-Identifier: MIT
// What a control is on Win32. Only a form has a window of its own; every
// other control is a rectangle of its parent that the form paints, so that
// controls stack, clip and take the routed mouse input exactly as the
// program's own platform drew them.
#pragma once

#include "Controls.h"

#include "Win32.h"

struct TControl::TNative {
  // Draws the control over Area, in the coordinates of the surface that the
  // form paints on, which is clipped to what of the control shows.
  using TPainter = void (*)(TControl& Control, HDC Dc, const RECT& Area);

  explicit TNative(TPainter Painter) : Painter(Painter) {}

  TPainter Painter;
  // In the parent's client area; a form keeps its place in its window.
  RECT Bounds{};
  // A form's window; none for the controls inside it.
  HWND Window = nullptr;
  // Made from the control's TFont once a name or a size is set; the
  // controls inside it use the nearest one up their parents.
  HFONT Font = nullptr;
  // A button's state: the left button held since a press on it, and drawn
  // pushed while the pointer is over it as well.
  bool Held = false;
  bool Pushed = false;
  // A form's: whether it has been shown before, for the Position rule.
  bool ShownBefore = false;
};

struct TCanvas::TNative {
  HDC Dc;
  // Where the control being painted lies on Dc.
  POINT Origin;
};

TNativePtr<TControl::TNative> NewControlNative(TControl::TNative::TPainter Painter);

// The window that shows the control and where the control's client area
// begins in it; no window for a control not (yet) inside a form.
HWND HostWindow(const TControl& Control, POINT& Origin);

// The font the control writes with.
HFONT FontOf(const TControl& Control);

// Paints the form and its controls, the lowest first, each clipped to its
// parent, in answer to WM_PAINT.
void PaintWindow(TControl& Form, HWND Window);
