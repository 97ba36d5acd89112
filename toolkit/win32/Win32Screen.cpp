// SPDX-License-Identifier: MIT
#include "ScreenPort.h"

#include "Dpi.h"
#include "NativeControl.h"

// Windows reports no motion outside the program's windows; the pointer is
// read where it is, whenever it is asked for.
struct TMouse::TNative {};

void DestroyNative(TMouse::TNative* Native) { delete Native; }

// The screen in the program's pixels is measured at the system's scale.
int NativeDesktopWidth() { return ToLogical(GetSystemMetrics(SM_CXVIRTUALSCREEN), SystemDpi()); }
int NativeDesktopHeight() { return ToLogical(GetSystemMetrics(SM_CYVIRTUALSCREEN), SystemDpi()); }

TNativePtr<TMouse::TNative> NewMouseNative() {
  return TNativePtr<TMouse::TNative>(new TMouse::TNative);
}

bool PointerKnownOnlyFromWindows() { return false; }

bool ReportsEveryMotion(TMouse::TNative&) { return false; }

// GetCursorPos fails while another desktop (the secure one, a locked
// session) holds the input.
std::optional<TPoint> ReadCursorPos(TMouse::TNative&) {
  POINT Where;
  if (!GetCursorPos(&Where)) return std::nullopt;
  const UINT Dpi = SystemDpi();
  return TPoint{ToLogical(Where.x, Dpi), ToLogical(Where.y, Dpi)};
}
