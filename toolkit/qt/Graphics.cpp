// SPDX-License-Identifier: MIT
#include "QtNative.h"
#include "XpmReader.h"

#include <QApplication>
#include <QPalette>

// Gives bitmaps, canvas drawing and colours their Qt form. A bitmap starts with a null picture,
// which loading a glyph resource replaces and Draw paints through the canvas's painter.
void DestroyNative(TBitmap::TNative* Native) { delete Native; }

namespace {

QPalette::ColorRole RoleOfSystemColor(TColor Color) {
  switch (Color) {
  case clCaptionText:
    return QPalette::HighlightedText;
  case clBtnShadow:
    return QPalette::Dark;
  case clBtnText:
    return QPalette::ButtonText;
  case clBtnHighlight:
    return QPalette::Light;
  case clWindowText:
    return QPalette::WindowText;
  default:
    return QPalette::Window;
  }
}

} // namespace

QColor ColorToQColor(TColor Color) {
  // System colours are looked up in the palette at each call, so they follow a palette change.
  // Others hold red in the low byte: 0x0000FF becomes QColor(255, 0, 0).
  if ((Color & SystemColorMark) == SystemColorMark)
    return QApplication::palette().color(QPalette::Active, RoleOfSystemColor(Color));
  return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

TBitmap::TBitmap() : NativeValue(new TNative) {}

TBitmap::~TBitmap() = default;

bool TBitmap::Empty() const { return NativeValue->Picture.isNull(); }

void TBitmap::LoadFromResourceName(const char* ResourceName) {
  NativeValue->Picture =
      ReadXpm(QStringLiteral(":/glyphs/%1.xpm").arg(QLatin1String(ResourceName)));
}

void TCanvas::Draw(int X, int Y, const TBitmap* Bitmap) {
  // A null or empty bitmap draws nothing.
  if (Bitmap && !Bitmap->Empty()) Surface.Painter.drawPixmap(X, Y, Bitmap->Native().Picture);
}
