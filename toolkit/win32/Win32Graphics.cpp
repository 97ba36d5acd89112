// SPDX-License-Identifier: MIT
#include "GraphicsPort.h"

#include "NativeControl.h"

struct TBitmapNative {
  HBITMAP Bitmap = nullptr;
  SIZE Size{};
};

void DestroyNative(TBitmap::TNative* Native) {
  if (Native->Bitmap) DeleteObject(Native->Bitmap);
  delete Native;
}

COLORREF ColorRefOf(TColor Color) {
  // A system colour keeps its GetSysColor index in the low byte.
  if ((Color & SystemColorMark) == SystemColorMark) return GetSysColor(Color & 0xFF);
  return static_cast<COLORREF>(Color & 0xFFFFFF);
}

TColor ColorToRGB(TColor Color) { return ColorRefOf(Color); }

TNativePtr<TBitmap::TNative> NewBitmapNative() {
  return TNativePtr<TBitmap::TNative>(new TBitmap::TNative);
}

void LoadBitmapResource(TBitmap::TNative& Bitmap, const char* ResourceName) {
  if (Bitmap.Bitmap) DeleteObject(Bitmap.Bitmap);
  Bitmap.Bitmap = static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), WideOf(ResourceName).c_str(), IMAGE_BITMAP, 0, 0, 0));
  // Stays zeroed when the load fails, so Size becomes 0 by 0 and BitmapEmpty returns true.
  BITMAP Info{};
  if (Bitmap.Bitmap) GetObjectW(Bitmap.Bitmap, sizeof Info, &Info);
  Bitmap.Size = {Info.bmWidth, Info.bmHeight};
}

bool BitmapEmpty(const TBitmap::TNative& Bitmap) { return !Bitmap.Bitmap; }

void DrawBitmap(TCanvas::TNative& Surface, int X, int Y, const TBitmap::TNative& Picture) {
  const HDC Source = CreateCompatibleDC(Surface.Dc);
  const HGDIOBJ Previous = SelectObject(Source, Picture.Bitmap);
  // A picture covers the same part of the window at any scale.
  const UINT Dpi = Surface.Dpi;
  StretchBlt(Surface.Dc, Surface.Origin.x + ToDevice(X, Dpi), Surface.Origin.y + ToDevice(Y, Dpi),
             ToDevice(Picture.Size.cx, Dpi), ToDevice(Picture.Size.cy, Dpi), Source, 0, 0,
             Picture.Size.cx, Picture.Size.cy, SRCCOPY);
  // GDI allows a bitmap in one DC at a time, so Picture is released before the DC goes.
  SelectObject(Source, Previous);
  DeleteDC(Source);
}
