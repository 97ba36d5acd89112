// SPDX-License-Identifier: MIT
// What the headless run as a whole needs: no objects of its own, no
// pictures, Windows' colours, no words for anyone to see, and the invariant
// locale.
#include "GraphicsPort.h"
#include "LocalePort.h"
#include "PlatformPort.h"
#include "ReportPort.h"

struct TPlatformNative {};
struct TBitmapNative {};
struct TCanvasNative {};

void DestroyNative(TPlatformNative* Native) { delete Native; }

TNativePtr<TPlatform::TNative> NewPlatformNative(int&, char**) {
  return TNativePtr<TPlatform::TNative>(new TPlatformNative);
}

bool OpenStandardDescriptors() { return true; }
bool RaiseResourceLimits() { return true; }
bool SelectWindowSystem() { return true; }

// The palette of Windows 10: its caption text is black.
TColor ColorToRGB(TColor Color) {
  switch (Color) {
  case clCaptionText:
  case clBtnText:
  case clWindowText:
    return clBlack;
  case clBtnFace:
    return 0x00F0F0F0;
  case clBtnShadow:
    return 0x00A0A0A0;
  case clBtnHighlight:
    return clWhite;
  default:
    return Color;
  }
}

void DestroyNative(TBitmapNative* Native) { delete Native; }

TNativePtr<TBitmap::TNative> NewBitmapNative() {
  return TNativePtr<TBitmap::TNative>(new TBitmapNative);
}

void LoadBitmapResource(TBitmapNative&, const char*) {}
bool BitmapEmpty(const TBitmapNative&) { return true; }
void DrawBitmap(TCanvasNative&, int, int, const TBitmapNative&) {}

std::uint16_t UserDefaultLanguageId() { return 0x007F; }

bool AlsoShowReport(std::string_view) { return false; }
bool AlsoShowAnswer(std::string_view) { return false; }
