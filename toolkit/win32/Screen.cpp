// SPDX-License-Identifier: MIT
#include "Screen.h"

#include "Win32.h"

TScreen* Screen = nullptr;
TMouse* Mouse = nullptr;

// Windows reports no motion outside the program's windows; the pointer is
// read where it is, whenever it is asked for.
struct TMouse::TNative {};

template <> void TNativeDeleter<TMouse::TNative>::operator()(TMouse::TNative* Native) const {
  delete Native;
}

int TScreen::DesktopWidth() const { return GetSystemMetrics(SM_CXVIRTUALSCREEN); }
int TScreen::DesktopHeight() const { return GetSystemMetrics(SM_CYVIRTUALSCREEN); }

TMouse::TMouse() : NativeValue(new TNative) {}

TMouse::~TMouse() = default;

bool TMouse::SeesEveryMotion() const { return false; }

// GetCursorPos fails while another desktop (the secure one, a locked
// session) holds the input.
std::optional<TPoint> TMouse::CursorPos() const {
  POINT Where;
  if (!GetCursorPos(&Where)) return std::nullopt;
  return TPoint{Where.x, Where.y};
}
