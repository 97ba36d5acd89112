// SPDX-License-Identifier: MIT
#include "Application.h"

#include "Forms.h"

#include "NativeControl.h"

// A message-only window takes the quit request: a message posted to a window
// arrives also while a message box runs its own loop, where a thread message
// would be lost.
struct TApplication::TNative {
  HWND Messenger = nullptr;

  static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
    if (Message == QuitRequest && Application) {
      Application->TerminatedMark = true;
      return 0;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
  }

  static constexpr UINT QuitRequest = WM_APP;
};

void DestroyNative(TApplication::TNative* Native) {
  if (Native->Messenger) DestroyWindow(Native->Messenger);
  delete Native;
}

namespace {

constexpr wchar_t MessengerClassName[] = L"ToughluckMessenger";

} // namespace

TApplication::TApplication() : NativeValue(new TNative) {
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof Class;
  Class.lpfnWndProc = TNative::WindowProc;
  Class.hInstance = GetModuleHandleW(nullptr);
  Class.lpszClassName = MessengerClassName;
  RegisterClassExW(&Class);
  NativeValue->Messenger = CreateWindowExW(0, MessengerClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                           nullptr, Class.hInstance, nullptr);
  if (!NativeValue->Messenger) throw Exception("the application's window cannot be created");
}

TApplication::~TApplication() { DestroyForms(); }

void TApplication::Run() {
  if (!MainFormValue) return;
  MainFormValue->Show();
  // One pass at least, so that a quit requested before the run still lets
  // the window come up for a moment.
  ProcessMessages();
  MSG Message;
  while (!TerminatedMark && GetMessageW(&Message, nullptr, 0, 0) > 0) {
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
  }
}

void TApplication::Terminate() { PostMessageW(NativeValue->Messenger, TNative::QuitRequest, 0, 0); }

void TApplication::ProcessMessages() {
  MSG Message;
  while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
  }
}

int TApplication::MessageBox(const AnsiString& Text, const AnsiString& Caption, int Flags) {
  if (MessageBoxHook) return MessageBoxHook(Text, Caption, Flags);
  // A box belongs to the window on the screen, which keeps it above itself.
  // Before the window is shown, or while it is minimised (where a box nobody
  // sees would block the window), it stands alone.
  HWND Owner = nullptr;
  if (MainFormValue) {
    const HWND Window = MainFormValue->Native().Window;
    if (IsWindowVisible(Window) && !IsIconic(Window)) Owner = Window;
  }
  return MessageBoxW(Owner, WideOf(Text.ToStringView()).c_str(),
                     WideOf(Caption.ToStringView()).c_str(), static_cast<UINT>(Flags));
}

AnsiString TApplication::ExeName() const {
  std::wstring Path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD Length = GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
    if (Length < Path.size()) {
      Path.resize(Length);
      return AnsiString(Utf8Of(Path));
    }
    Path.resize(Path.size() * 2);
  }
}
