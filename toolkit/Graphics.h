// SPDX-License-Identifier: MIT
// Colours, pictures and the canvas a paint handler draws on.
#pragma once

#include "Native.h"

#include <cstdint>

// Colours as 32-bit values: 0x00BBGGRR for a fixed colour, 0xFF0000nn for
// system colour nn, which follows the desktop's palette.
using TColor = std::uint32_t;

inline constexpr TColor clCaptionText = 0xFF000009;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clBtnShadow = 0xFF000010;
inline constexpr TColor clBtnText = 0xFF000012;
inline constexpr TColor clBtnHighlight = 0xFF000014;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clNavy = 0x00800000;
inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;

inline constexpr TColor SystemColorMark = 0xFF000000;

// The colour to draw text of colour Text in on Background. A system colour
// is the desktop's to choose, and the desktop did not choose it for this
// background: where it hardly stands out (the caption text of Windows 10
// and 11 is black, on navy), the text is white or black instead, whichever
// stands out more. A fixed colour, and one that reads well, stays.
TColor TextColorOn(TColor Text, TColor Background);

struct TBitmapNative;

// A picture loaded from one of the program's own image resources.
class TBitmap {
public:
  using TNative = TBitmapNative; // the platform's picture
  TBitmap();
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  void LoadFromResourceName(const char* ResourceName);
  bool Empty() const;
  const TNative& Native() const { return *NativeValue; }

private:
  TNativePtr<TNative> NativeValue;
};

struct TCanvasNative;

// Where a paint handler draws; the platform makes one for each painting.
class TCanvas {
public:
  using TNative = TCanvasNative; // the platform's drawing surface
  explicit TCanvas(TNative& Surface) : Surface(Surface) {}
  void Draw(int X, int Y, const TBitmap* Bitmap);

private:
  TNative& Surface;
};
