// SPDX-License-Identifier: MIT
#include "Graphics.h"

#include "GraphicsPort.h"

TBitmap::TBitmap() : NativeValue(NewBitmapNative()) {}

TBitmap::~TBitmap() = default;

void TBitmap::LoadFromResourceName(const char* ResourceName) {
  LoadBitmapResource(*NativeValue, ResourceName);
}

bool TBitmap::Empty() const { return BitmapEmpty(*NativeValue); }

void TCanvas::Draw(int X, int Y, const TBitmap* Bitmap) {
  // The null test comes first, so Empty is not called through a null pointer; in either case the
  // surface is left untouched.
  if (Bitmap && !Bitmap->Empty()) DrawBitmap(Surface, X, Y, Bitmap->Native());
}
