// SPDX-License-Identifier: MIT
// What a control is on Win32. Only a form has a window of its own; every
// other control is a rectangle of its parent that the form paints, so that
// controls stack, clip and take the routed mouse input exactly as the
// program's own platform drew them.
#pragma once

#include "ControlPort.h"

#include "Win32.h"

struct TControl::TNative {
  // Draws the control over Area, in the device pixels of the surface that
  // the form paints on at Dpi, which is clipped to what of the control shows.
  using TPainter = void (*)(TControl& Control, HDC Dc, const RECT& Area, UINT Dpi);

  explicit TNative(TPainter Painter) : Painter(Painter) {}

  TPainter Painter;
  // In the parent's client area, in the program's own pixels; a form keeps
  // its place in its window.
  RECT Bounds{};
  // A form's window; none for the controls inside it.
  HWND Window = nullptr;
  // Whether the control's TFont has been given a name or a size; the
  // controls inside it then write with it too, unless they have their own.
  bool OwnFont = false;
  // That font at FontDpi, made when it is first drawn with.
  HFONT Font = nullptr;
  UINT FontDpi = 0;
};

struct TCanvas::TNative {
  HDC Dc;
  // Where the control being painted lies on Dc, in device pixels.
  POINT Origin;
  UINT Dpi;
};

// The program measures in its own pixels, 96 to the inch; a window draws in
// the pixels of its monitor, at that monitor's scale.
inline int ToDevice(int Logical, UINT Dpi) { return MulDiv(Logical, static_cast<int>(Dpi), 96); }
inline int ToLogical(int Device, UINT Dpi) { return MulDiv(Device, 96, static_cast<int>(Dpi)); }

TNativePtr<TControl::TNative> NewControlNative(TControl::TNative::TPainter Painter);

// The window that shows the control and where the control's client area
// begins in it, in the program's pixels; no window for a control not (yet)
// inside a form.
HWND HostWindow(const TControl& Control, POINT& Origin);

// The font the control writes with, at Dpi.
HFONT FontOf(const TControl& Control, UINT Dpi);

// Paints the form and its controls, the lowest first, each clipped to its
// parent, in answer to WM_PAINT.
void PaintWindow(TControl& Form, HWND Window);
