// SPDX-License-Identifier: MIT
#include "Graphics.h"

#include "NativeControl.h"

// A bitmap is loaded from the program's resources with its size kept beside the handle, and
// TCanvas::Draw stretches it onto the surface at that surface's scale. The native part owns the
// handle, which is freed on destruction or before another load.
struct TBitmap::TNative {
  HBITMAP Bitmap = nullptr;
  SIZE Size{};
};

void DestroyNative(TBitmap::TNative* Native) {
  if (Native->Bitmap) DeleteObject(Native->Bitmap);
  delete Native;
}

COLORREF ColorRefOf(TColor Color) {
  // For a marked colour the low byte is the index that GetSysColor takes.
  if ((Color & SystemColorMark) == SystemColorMark) return GetSysColor(Color & 0xFF);
  return static_cast<COLORREF>(Color & 0xFFFFFF);
}

TBitmap::TBitmap() : NativeValue(new TNative) {}

TBitmap::~TBitmap() = default;

void TBitmap::LoadFromResourceName(const char* ResourceName) {
  if (NativeValue->Bitmap) DeleteObject(NativeValue->Bitmap);
  NativeValue->Bitmap = static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), WideOf(ResourceName).c_str(), IMAGE_BITMAP, 0, 0, 0));
  BITMAP Info{};
  // If loading fails, Info stays zeroed and the size becomes 0 by 0.
  if (NativeValue->Bitmap) GetObjectW(NativeValue->Bitmap, sizeof Info, &Info);
  NativeValue->Size = {Info.bmWidth, Info.bmHeight};
}

bool TBitmap::Empty() const { return !NativeValue->Bitmap; }

void TCanvas::Draw(int X, int Y, const TBitmap* Bitmap) {
  if (!Bitmap || Bitmap->Empty()) return;
  const TBitmap::TNative& Picture = Bitmap->Native();
  const HDC Source = CreateCompatibleDC(Surface.Dc);
  const HGDIOBJ Previous = SelectObject(Source, Picture.Bitmap);
  // A picture covers the same part of the window at any scale.
  const UINT Dpi = Surface.Dpi;
  StretchBlt(Surface.Dc, Surface.Origin.x + ToDevice(X, Dpi), Surface.Origin.y + ToDevice(Y, Dpi),
             ToDevice(Picture.Size.cx, Dpi), ToDevice(Picture.Size.cy, Dpi), Source, 0, 0,
             Picture.Size.cx, Picture.Size.cy, SRCCOPY);
  // The bitmap has to be out of Source before that context is deleted.
  SelectObject(Source, Previous);
  DeleteDC(Source);
}
