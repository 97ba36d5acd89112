// SPDX-License-Identifier: MIT
#include "ApplicationPort.h"

#include "Forms.h"
#include "Inbound.h"

#include "BoxOverOwner.h"
#include "MessageWindow.h"
#include "NativeControl.h"
#include "SessionEnd.h"

#include <optional>

// A message-only window takes the quit request, also while a message box
// runs its own loop.
struct TApplicationNative {
  HWND Messenger = nullptr;

  static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
    if (Message == QuitRequest && Application) {
      ReportQuitTaken(*Application);
      return 0;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
  }

  static constexpr UINT QuitRequest = WM_APP;
};

void DestroyNative(TApplication::TNative* Native) {
  // Messenger is still null if making the window threw.
  if (Native->Messenger) DestroyWindow(Native->Messenger);
  delete Native;
}

TNativePtr<TApplication::TNative> NewApplicationNative(TApplication&) {
  TNativePtr<TApplication::TNative> Native(new TApplication::TNative);
  // Native already owns the structure here, so an exception from NewMessageWindow does not leak
  // it.
  Native->Messenger = NewMessageWindow(L"ToughluckMessenger", TApplication::TNative::WindowProc,
                                       "the application's window");
  return Native;
}

void PostQuitRequest(TApplication::TNative& Native) {
  // Posting returns at once; the terminated mark is set only when a message loop dispatches the
  // request.
  PostMessageW(Native.Messenger, TApplication::TNative::QuitRequest, 0, 0);
}

void HandlePendingMessages(TApplication::TNative&) {
  MSG Message;
  // Empties the queue without waiting, including messages that arrive while earlier ones are
  // handled.
  while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
  }
}

// One message at a time, so that the loop sees the terminated mark as soon
// as the quit request has set it.
bool HandleMessagesOrWait(TApplication::TNative&) {
  MSG Message;
  // GetMessageW returns 0 for WM_QUIT and -1 for an error; both end the wait with false.
  if (GetMessageW(&Message, nullptr, 0, 0) <= 0) return false;
  TranslateMessage(&Message);
  DispatchMessageW(&Message);
  return true;
}

int ShowMessageBox(const AnsiString& Text, const AnsiString& Caption, int Flags, TForm* Owner) {
  GiveSessionEndReason(Text.ToStringView());
  // A box that comes while another is up (a close request answered in that
  // box's loop) belongs to that box, which it then blocks as the first
  // blocks the window: the boxes are answered from the top, and each one
  // answered hands the keyboard to the one below it.
  const HWND OwnerWindow = Owner ? GetLastActivePopup(Owner->Native().Window) : nullptr;
  std::optional<TBoxOverOwner> OverOwner;
  if (OwnerWindow) OverOwner.emplace(OwnerWindow);
  return MessageBoxW(OwnerWindow, WideOf(Text.ToStringView()).c_str(),
                     WideOf(Caption.ToStringView()).c_str(), static_cast<UINT>(Flags));
}

int StartShowCommand() {
  STARTUPINFOW Start{};
  Start.cb = sizeof Start;
  GetStartupInfoW(&Start);
  return Start.dwFlags & STARTF_USESHOWWINDOW ? Start.wShowWindow : SW_SHOWDEFAULT;
}

AnsiString ExecutablePath() {
  std::wstring Path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD Length = GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
    // A path that does not fit is cut and the returned length equals the buffer size, so only a
    // smaller length is complete. The buffer then doubles, from 260 to 520 characters and so on.
    if (Length < Path.size()) {
      Path.resize(Length);
      return AnsiString(Utf8Of(Path));
    }
    Path.resize(Path.size() * 2);
  }
}
