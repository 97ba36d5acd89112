// SPDX-License-Identifier: MIT
#include "ScreenPort.h"

#include "Dpi.h"
#include "NativeControl.h"
#include "RawInput.h"

struct TMouseNative {
  std::unique_ptr<TRawInputWatch> RawInput = TRawInputWatch::Start();
};

void DestroyNative(TMouse::TNative* Native) { delete Native; }

// The screen in the program's pixels is measured at the system's scale.
int NativeDesktopWidth() { return ToLogical(GetSystemMetrics(SM_CXVIRTUALSCREEN), SystemDpi()); }
int NativeDesktopHeight() { return ToLogical(GetSystemMetrics(SM_CYVIRTUALSCREEN), SystemDpi()); }

TNativePtr<TMouse::TNative> NewMouseNative() {
  return TNativePtr<TMouse::TNative>(new TMouse::TNative);
}

bool PointerKnownOnlyFromWindows() { return false; }

TMotionWatch* MotionWatch(TMouse::TNative& Mouse) { return Mouse.RawInput.get(); }

// GetCursorPos fails while another desktop (the secure one, a locked
// session) holds the input.
std::optional<TPointerReading> ReadCursorPos(TMouse::TNative& Mouse) {
  POINT Where;
  if (!GetCursorPos(&Where)) return std::nullopt;
  if (Mouse.RawInput) Mouse.RawInput->NoteReading(Where);
  const UINT Dpi = SystemDpi();
  // The buttons matter only where what lies above the window is known,
  // which it is not here.
  return TPointerReading{{ToLogical(Where.x, Dpi), ToLogical(Where.y, Dpi)}};
}
