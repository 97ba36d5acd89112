// SPDX-License-Identifier: MIT
#include "MessageWindow.h"

#include "SysUtils.h"

#include <string>

// Registers a window class and creates a message-only window of it, which gets messages without
// being shown; the caller receives the handle, or an exception naming What if creation fails.
HWND NewMessageWindow(const wchar_t* ClassName, WNDPROC Procedure, const char* What) {
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof Class;
  Class.lpfnWndProc = Procedure;
  Class.hInstance = GetModuleHandleW(nullptr);
  Class.lpszClassName = ClassName;
  RegisterClassExW(&Class);
  const HWND Window = CreateWindowExW(0, ClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      Class.hInstance, nullptr);
  if (!Window) throw Exception(std::string(What) + " cannot be created");
  return Window;
}
