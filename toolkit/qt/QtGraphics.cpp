// SPDX-License-Identifier: MIT
#include "GraphicsPort.h"
#include "QtNative.h"
#include "XpmReader.h"

#include <QApplication>
#include <QPalette>

// Translates the program's colours into Qt's, and loads and draws its bitmaps. A colour is either
// a marked system colour, looked up in the application's palette at each call, or plain red, green
// and blue packed into one number.
void DestroyNative(TBitmap::TNative* Native) { delete Native; }

namespace {

// A system colour without a case of its own takes the window background.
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
  if ((Color & SystemColorMark) == SystemColorMark)
    return QApplication::palette().color(QPalette::Active, RoleOfSystemColor(Color));
  // Red is the lowest byte: 0x0000FF gives red 255, 0xFF0000 gives blue 255.
  return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

// A system colour becomes the palette's present value, so the result does not follow later palette
// changes.
TColor ColorToRGB(TColor Color) {
  const QColor Rgb = ColorToQColor(Color);
  return static_cast<TColor>(Rgb.red() | Rgb.green() << 8 | Rgb.blue() << 16);
}

TNativePtr<TBitmap::TNative> NewBitmapNative() {
  return TNativePtr<TBitmap::TNative>(new TBitmap::TNative);
}

void LoadBitmapResource(TBitmap::TNative& Bitmap, const char* ResourceName) {
  Bitmap.Picture = ReadXpm(QStringLiteral(":/glyphs/%1.xpm").arg(QLatin1String(ResourceName)));
}

bool BitmapEmpty(const TBitmap::TNative& Bitmap) { return Bitmap.Picture.isNull(); }

void DrawBitmap(TCanvas::TNative& Surface, int X, int Y, const TBitmap::TNative& Bitmap) {
  Surface.Painter.drawPixmap(X, Y, Bitmap.Picture);
}
