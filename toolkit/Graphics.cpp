// SPDX-License-Identifier: MIT
#include "Graphics.h"

#include "GraphicsPort.h"

#include <algorithm>
#include <cmath>

namespace {

// How bright the colour looks, from 0 for black to 1 for white, and how far
// apart two such brightnesses are for reading, from 1 to 21: the measures
// that guides to accessible text use, which ask 4.5 of body text.
double RelativeLuminance(TColor Color) {
  const auto Linear = [Color](int Shift) {
    const double Channel = ((Color >> Shift) & 0xFF) / 255.0;
    return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * Linear(0) + 0.7152 * Linear(8) + 0.0722 * Linear(16);
}

double ContrastRatio(TColor A, TColor B) {
  const double First = RelativeLuminance(A), Second = RelativeLuminance(B);
  return (std::max(First, Second) + 0.05) / (std::min(First, Second) + 0.05);
}

constexpr double ReadableContrast = 4.5;

} // namespace

TColor TextColorOn(TColor Text, TColor Background) {
  if ((Text & SystemColorMark) != SystemColorMark) return Text;
  const TColor Under = ColorToRGB(Background);
  if (ContrastRatio(ColorToRGB(Text), Under) >= ReadableContrast) return Text;
  return ContrastRatio(clWhite, Under) >= ContrastRatio(clBlack, Under) ? clWhite : clBlack;
}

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
