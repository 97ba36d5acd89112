// SPDX-License-Identifier: MIT
#include "Screen.h"

#include "NativeControl.h"

TScreen* Screen = nullptr;
TMouse* Mouse = nullptr;

// Windows reports no motion outside the program's windows; the pointer is
// read where it is, whenever it is asked for.
struct TMouse::TNative {};

void DestroyNative(TMouse::TNative* Native) { delete Native; }

// The screen in the program's pixels is measured at the system's scale.
int TScreen::DesktopWidth() const {
  return ToLogical(GetSystemMetrics(SM_CXVIRTUALSCREEN), GetDpiForSystem());
}
int TScreen::DesktopHeight() const {
  return ToLogical(GetSystemMetrics(SM_CYVIRTUALSCREEN), GetDpiForSystem());
}

TMouse::TMouse() : NativeValue(new TNative) {}

TMouse::~TMouse() = default;

bool TMouse::SeesEveryMotion() const { return false; }

// GetCursorPos fails while another desktop (the secure one, a locked
// session) holds the input.
std::optional<TPoint> TMouse::CursorPos() const {
  POINT Where;
  if (!GetCursorPos(&Where)) return std::nullopt;
  const UINT Dpi = GetDpiForSystem();
  return TPoint{ToLogical(Where.x, Dpi), ToLogical(Where.y, Dpi)};
}
