// SPDX-License-Identifier: MIT
// The form paints itself and every control inside it on one surface, off the
// screen, and puts the result on the screen at once, so that a control that
// moves every few milliseconds never shows half drawn.
#include "CoreHelpers.h"

#include "Dpi.h"
#include "NativeControl.h"

namespace {

// The buffer a window is painted into, at the window's scale.
class TBufferSurface : public TDrawingSurface {
public:
  TBufferSurface(HDC Dc, UINT Dpi) : Dc(Dc), Dpi(Dpi) {}

  int ToDevice(int Logical) const override { return ::ToDevice(Logical, Dpi); }

  void DrawControl(TControl& Control, const TDeviceRect& Area, const TDeviceRect& Shown,
                   const TControl* FontOwner) override {
    const int Saved = SaveDC(Dc);
    IntersectClipRect(Dc, Shown.Left, Shown.Top, Shown.Right, Shown.Bottom);
    SelectObject(Dc, FontOf(FontOwner, Dpi));
    Control.Native().Painter(Control, Dc, {Area.Left, Area.Top, Area.Right, Area.Bottom}, Dpi);
    RestoreDC(Dc, Saved);
  }

private:
  HDC Dc;
  UINT Dpi;
};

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
    TBufferSurface Surface(Buffer, WindowDpi(Window));
    DrawControls(Form, Surface, {Client.left, Client.top, Client.right, Client.bottom},
                 {Dirty.left, Dirty.top, Dirty.right, Dirty.bottom});
    BitBlt(Dc, Dirty.left, Dirty.top, Width, Height, Buffer, Dirty.left, Dirty.top, SRCCOPY);
    SelectObject(Buffer, Previous);
    DeleteObject(Pixels);
    DeleteDC(Buffer);
  }
  EndPaint(Window, &Paint);
}
