// SPDX-License-Identifier: MIT
// The form paints itself and every control inside it on one surface, off the
// screen, and puts the result on the screen at once, so that a control that
// moves every few milliseconds never shows half drawn.
#include "NativeControl.h"

namespace {

void PaintTree(TControl& Control, HDC Dc, const RECT& Area, const RECT& Clip) {
  RECT Shown;
  if (!IntersectRect(&Shown, &Area, &Clip)) return;
  const int Saved = SaveDC(Dc);
  IntersectClipRect(Dc, Shown.left, Shown.top, Shown.right, Shown.bottom);
  SelectObject(Dc, FontOf(Control));
  Control.Native().Painter(Control, Dc, Area);
  RestoreDC(Dc, Saved);
  for (TControl* Child : Control.Controls()) {
    if (!Child->Visible()) continue;
    RECT ChildArea = Child->Native().Bounds;
    OffsetRect(&ChildArea, Area.left, Area.top);
    PaintTree(*Child, Dc, ChildArea, Shown);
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
    PaintTree(Form, Buffer, Client, Dirty);
    BitBlt(Dc, Dirty.left, Dirty.top, Width, Height, Buffer, Dirty.left, Dirty.top, SRCCOPY);
    SelectObject(Buffer, Previous);
    DeleteObject(Pixels);
    DeleteDC(Buffer);
  }
  EndPaint(Window, &Paint);
}
