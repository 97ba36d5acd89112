// SPDX-License-Identifier: MIT
#include "BoxOverOwner.h"

#include <algorithm>

namespace {

// The box is made and shown on this thread, one at a time.
HWND OwnerOfTheBox = nullptr;

void CentreOverOwner(HWND Box, HWND Owner) {
  RECT Over, Own;
  MONITORINFO Monitor{};
  Monitor.cbSize = sizeof Monitor;
  if (!GetWindowRect(Owner, &Over) || !GetWindowRect(Box, &Own) ||
      !GetMonitorInfoW(MonitorFromWindow(Owner, MONITOR_DEFAULTTONEAREST), &Monitor))
    return;
  const RECT& Work = Monitor.rcWork;
  const LONG Width = Own.right - Own.left, Height = Own.bottom - Own.top;
  const LONG Left = std::clamp((Over.left + Over.right - Width) / 2, Work.left,
                               std::max(Work.left, Work.right - Width));
  const LONG Top = std::clamp((Over.top + Over.bottom - Height) / 2, Work.top,
                              std::max(Work.top, Work.bottom - Height));
  SetWindowPos(Box, nullptr, Left, Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

TBoxOverOwner::TBoxOverOwner(HWND Owner)
    : Handle(SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId())) {
  OwnerOfTheBox = Owner;
}

TBoxOverOwner::~TBoxOverOwner() {
  if (Handle) UnhookWindowsHookEx(Handle);
  OwnerOfTheBox = nullptr;
}

// The box is placed when it is first activated, once it has its size; only
// a window the owner owns is moved, and only once.
LRESULT CALLBACK TBoxOverOwner::Hook(int Code, WPARAM WParam, LPARAM LParam) {
  const auto Window = reinterpret_cast<HWND>(WParam);
  if (Code == HCBT_ACTIVATE && OwnerOfTheBox && GetWindow(Window, GW_OWNER) == OwnerOfTheBox) {
    CentreOverOwner(Window, OwnerOfTheBox);
    OwnerOfTheBox = nullptr;
  }
  return CallNextHookEx(nullptr, Code, WParam, LParam);
}
