// SPDX-License-Identifier: MIT
#include "Dpi.h"

#include "SystemLookup.h"

namespace {

struct TNewerCalls {
  // Windows 10 1607.
  UINT(WINAPI* GetDpiForWindow)
  (HWND) = LookUpSystemCall<UINT WINAPI(HWND)>(L"user32.dll", "GetDpiForWindow");
  UINT(WINAPI* GetDpiForSystem)
  () = LookUpSystemCall<UINT WINAPI()>(L"user32.dll", "GetDpiForSystem");
  int(WINAPI* GetSystemMetricsForDpi)(int, UINT) =
      LookUpSystemCall<int WINAPI(int, UINT)>(L"user32.dll", "GetSystemMetricsForDpi");
  BOOL(WINAPI* AdjustWindowRectExForDpi)
  (RECT*, DWORD, BOOL, DWORD, UINT) =
      LookUpSystemCall<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>(L"user32.dll",
                                                                     "AdjustWindowRectExForDpi");
  // Windows 8.1; the first argument is a MONITOR_DPI_TYPE, 0 for the
  // effective scale.
  HRESULT(WINAPI* GetDpiForMonitor)
  (HMONITOR, int, UINT*,
   UINT*) = LookUpSystemCall<HRESULT WINAPI(HMONITOR, int, UINT*, UINT*)>(L"shcore.dll",
                                                                          "GetDpiForMonitor");
};

const TNewerCalls& Newer() {
  static const TNewerCalls Calls;
  return Calls;
}

} // namespace

// The system's scale stays what it was when the process started, so it is
// read once, rather than at every mouse message and every tick of the poll.
UINT SystemDpi() {
  static const UINT Dpi = [] {
    if (Newer().GetDpiForSystem) return Newer().GetDpiForSystem();
    const HDC Screen = GetDC(nullptr);
    const int Read = GetDeviceCaps(Screen, LOGPIXELSX);
    ReleaseDC(nullptr, Screen);
    return Read > 0 ? static_cast<UINT>(Read) : 96u;
  }();
  return Dpi;
}

UINT WindowDpi(HWND Window) {
  if (Newer().GetDpiForWindow) return Newer().GetDpiForWindow(Window);
  UINT X = 0;
  UINT Y = 0;
  if (Newer().GetDpiForMonitor &&
      SUCCEEDED(
          Newer().GetDpiForMonitor(MonitorFromWindow(Window, MONITOR_DEFAULTTONEAREST), 0, &X, &Y)))
    return X;
  return SystemDpi();
}

// Before Windows 10 the metrics are the system's, at the system's scale.
int SystemMetricAt(int Index, UINT Dpi) {
  if (Newer().GetSystemMetricsForDpi) return Newer().GetSystemMetricsForDpi(Index, Dpi);
  return MulDiv(GetSystemMetrics(Index), static_cast<int>(Dpi), static_cast<int>(SystemDpi()));
}

// Before Windows 10 a frame is drawn at the system's scale whatever the
// monitor's.
void AdjustWindowRectAt(RECT& Rect, DWORD Style, DWORD ExtendedStyle, UINT Dpi) {
  if (Newer().AdjustWindowRectExForDpi)
    Newer().AdjustWindowRectExForDpi(&Rect, Style, FALSE, ExtendedStyle, Dpi);
  else
    AdjustWindowRectEx(&Rect, Style, FALSE, ExtendedStyle);
}
