// SPDX-License-Identifier: MIT
// Colours as 32-bit values: 0x00BBGGRR for a fixed colour, 0xFF0000nn for
// system colour nn, which follows the desktop's palette.
#pragma once

#include <QColor>
#include <QPixmap>
#include <cstdint>

class QPainter;

using TColor = std::uint32_t;

inline constexpr TColor clCaptionText = 0xFF000009;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clBtnShadow = 0xFF000010;
inline constexpr TColor clBtnText = 0xFF000012;
inline constexpr TColor clBtnHighlight = 0xFF000014;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clNavy = 0x00800000;

QColor ColorToQColor(TColor Color);

// A picture loaded from one of the program's own image resources.
class TBitmap {
public:
  void LoadFromResourceName(const char* ResourceName);
  bool Empty() const { return Picture.isNull(); }
  const QPixmap& Pixmap() const { return Picture; }

private:
  QPixmap Picture;
};

class TCanvas {
public:
  explicit TCanvas(QPainter& Painter) : Painter(Painter) {}
  void Draw(int X, int Y, const TBitmap* Bitmap);

private:
  QPainter& Painter;
};
