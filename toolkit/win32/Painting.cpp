// SPDX-License-Identifier: MIT
// The form paints itself and every control inside it on one surface, off the
// screen, and puts the result on the screen at once, so that a control that
// moves every few milliseconds never shows half drawn.
#include "Dpi.h"
#include "NativeControl.h"

namespace {

// Paints Control over Area (device pixels) and then its children, whose
// places are worked out from Origin, where Control's client area begins in
// the program's pixels, so that every edge rounds the same way at any scale.
void PaintTree(TControl& Control, HDC Dc, const RECT& Area, POINT Origin, const RECT& Clip,
               UINT Dpi) {
  RECT Shown;
  if (!IntersectRect(&Shown, &Area, &Clip)) return;
  const int Saved = SaveDC(Dc);
  IntersectClipRect(Dc, Shown.left, Shown.top, Shown.right, Shown.bottom);
  SelectObject(Dc, FontOf(Control, Dpi));
  Control.Native().Painter(Control, Dc, Area, Dpi);
  RestoreDC(Dc, Saved);
  for (TControl* Child : Control.Controls()) {
    if (!Child->Visible()) continue;
    const POINT ChildOrigin{Origin.x + Child->Left(), Origin.y + Child->Top()};
    const RECT ChildArea{ToDevice(ChildOrigin.x, Dpi), ToDevice(ChildOrigin.y, Dpi),
                         ToDevice(ChildOrigin.x + Child->Width(), Dpi),
                         ToDevice(ChildOrigin.y + Child->Height(), Dpi)};
    PaintTree(*Child, Dc, ChildArea, ChildOrigin, Shown, Dpi);
  }
}

} // namespace

void PaintWindow(TControl& Form, HWND Window) {
  PAINTSTRUCT Paint;
  const HDC Dc = BeginPaint(Window, &Paint);
  const RECT& Dirty = Paint.rcPaint;
  const int Width = Dirty.right - Dirty.left;
  const int Height = Dirty.bottom - Dirty.top;
  if (Width > 0 && Height > 0) {
    const HDC Buffer = CreateCompatibleDC(Dc);
    const HBITMAP Pixels = CreateCompatibleBitmap(Dc, Width, Height);
    const HGDIOBJ Previous = SelectObject(Buffer, Pixels);
    // The buffer covers only the part to be drawn, but takes the window's
    // client coordinates.
    SetViewportOrgEx(Buffer, -Dirty.left, -Dirty.top, nullptr);
    RECT Client;
    GetClientRect(Window, &Client);
    PaintTree(Form, Buffer, Client, {0, 0}, Dirty, WindowDpi(Window));
    BitBlt(Dc, Dirty.left, Dirty.top, Width, Height, Buffer, Dirty.left, Dirty.top, SRCCOPY);
    SelectObject(Buffer, Previous);
    DeleteObject(Pixels);
    DeleteDC(Buffer);
  }
  EndPaint(Window, &Paint);
}
