// SPDX-License-Identifier: MIT
// The floor for the Windows table of scripts/bench: the window a
// straightforward Win32 program would make of toughluck, with the same
// title, size and place as the bare Qt window, and an Exit button centred on
// an invisible 153 x 89 panel that a 10 ms SetTimer poll of the pointer steps
// 5 pixels away from the pointer. Nothing sleeps, nothing is mended.

#include <windows.h>

#include <algorithm>

namespace {

constexpr int Margin = 32;
constexpr int Step = 5;
constexpr SIZE ButtonSize{89, 25};
constexpr SIZE PanelSize{ButtonSize.cx + 2 * Margin, ButtonSize.cy + 2 * Margin};
constexpr UINT_PTR Poll = 1;

HWND Exit = nullptr;
POINT Panel{};

void PlaceButton() {
  MoveWindow(Exit, Panel.x + Margin, Panel.y + Margin, ButtonSize.cx, ButtonSize.cy, TRUE);
}

int Sign(int Value) { return (Value > 0) - (Value < 0); }

// Away from the pointer on each axis where it is off the panel's centre,
// and never out of the window.
void StepAway(HWND Window) {
  POINT Pointer;
  if (!GetCursorPos(&Pointer)) return;
  ScreenToClient(Window, &Pointer);
  const RECT Area{Panel.x, Panel.y, Panel.x + PanelSize.cx, Panel.y + PanelSize.cy};
  if (!PtInRect(&Area, Pointer)) return;
  const POINT Centre{Panel.x + PanelSize.cx / 2, Panel.y + PanelSize.cy / 2};
  RECT Client;
  GetClientRect(Window, &Client);
  Panel.x = std::clamp(Panel.x + Sign(Centre.x - Pointer.x) * Step, 0L,
                       Client.right - PanelSize.cx);
  Panel.y = std::clamp(Panel.y + Sign(Centre.y - Pointer.y) * Step, 0L,
                       Client.bottom - PanelSize.cy);
  PlaceButton();
}

LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
  case WM_SIZE:
    Panel = {(LOWORD(LParam) - PanelSize.cx) / 2, (HIWORD(LParam) - PanelSize.cy) / 2};
    PlaceButton();
    return 0;
  case WM_TIMER:
    StepAway(Window);
    return 0;
  case WM_COMMAND:
  case WM_DESTROY:
    PostQuitMessage(0);
    return 0;
  default:
    return DefWindowProcW(Window, Message, WParam, LParam);
  }
}

} // namespace

int WINAPI wWinMain(HINSTANCE Instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW Class{};
  Class.lpfnWndProc = WindowProc;
  Class.hInstance = Instance;
  Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  Class.lpszClassName = L"BareWindow";
  RegisterClassW(&Class);
  const int Width = GetSystemMetrics(SM_CXSCREEN), Height = GetSystemMetrics(SM_CYSCREEN);
  const HWND Window =
      CreateWindowW(L"BareWindow", L" How on earth can this damned program be terminated ?",
                    WS_OVERLAPPEDWINDOW, Width / 10, Height / 10, Width * 8 / 10, Height * 8 / 10,
                    nullptr, nullptr, Instance, nullptr);
  Exit = CreateWindowW(L"BUTTON", L"Exit", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0,
                       ButtonSize.cx, ButtonSize.cy, Window, nullptr, Instance, nullptr);
  RECT Client;
  GetClientRect(Window, &Client);
  SendMessageW(Window, WM_SIZE, 0, MAKELPARAM(Client.right, Client.bottom));
  ShowWindow(Window, SW_SHOW);
  SetTimer(Window, Poll, 10, nullptr);
  MSG Message;
  while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
  }
  return 0;
}
