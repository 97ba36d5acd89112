// SPDX-License-Identifier: MIT
// What a control is on Win32. Only a form has a window of its own; every
// other control is a rectangle of its parent that the form paints, so that
// controls stack, clip and take the routed mouse input exactly as the
// program's own platform drew them.
#pragma once

#include "CoreHelpers.h"
#include "FormPort.h"

#include <optional>

#include "Win32.h"

struct TControlNative {
  // Draws the control over Area, in the device pixels of the surface that
  // the form paints on at Dpi, which is clipped to what of the control shows.
  using TPainter = void (*)(TControl& Control, HDC Dc, const RECT& Area, UINT Dpi);

  explicit TControlNative(TPainter Painter) : Painter(Painter) {}

  TPainter Painter;
  // In the parent's client area, in the program's own pixels; a form keeps
  // its place in its window.
  RECT Bounds{};
  // A form's window; none for the controls inside it.
  HWND Window = nullptr;
  // A form's size limits, once it has any; until then the system's.
  std::optional<TSizeLimits> Limits;
  // The control's TFont at FontDpi, made when it is first drawn with by the
  // control or by one inside it that writes with it (FontOwner).
  HFONT Font = nullptr;
  UINT FontDpi = 0;
};

struct TCanvasNative {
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

// The font of Owner (FontOwner in CoreHelpers.h) at Dpi; the system's for
// none.
HFONT FontOf(const TControl* Owner, UINT Dpi);

// Paints the form and its controls in answer to WM_PAINT.
void PaintWindow(TControl& Form, HWND Window);
