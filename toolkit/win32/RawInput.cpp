// SPDX-License-Identifier: MIT
// The toolkit's headers go before the Windows API's.
#include "Inbound.h"

#include "RawInput.h"

#include "MessageWindow.h"

namespace {

// The generic desktop controls' mouse.
constexpr USHORT GenericDesktop = 0x01;
constexpr USHORT MouseUsage = 0x02;
constexpr int MatchesToTrust = 3;

// Kept outside the class because the static WindowProc has no watch to count on; NoteReading only
// compares counts, so the total itself means nothing.
std::uint64_t Reports = 0;

bool OutsideProgramWindows(POINT Where) {
  // Stays 0 if no window is found at the point, which then counts as outside.
  DWORD Process = 0;
  GetWindowThreadProcessId(WindowFromPoint(Where), &Process);
  return Process != GetCurrentProcessId();
}

} // namespace

// The report itself says nothing the program needs: that it came is all.
LRESULT CALLBACK TRawInputWatch::WindowProc(HWND Window, UINT Message, WPARAM WParam,
                                            LPARAM LParam) {
  if (Message == WM_INPUT) {
    ++Reports;
    ReportPointerMotion();
  }
  // WM_INPUT goes on to DefWindowProcW too, which does the system's cleanup for it.
  return DefWindowProcW(Window, Message, WParam, LParam);
}

std::unique_ptr<TRawInputWatch> TRawInputWatch::Start() {
  std::unique_ptr<TRawInputWatch> Watch(new TRawInputWatch(
      NewMessageWindow(L"ToughluckRawInput", WindowProc, "the raw input window")));
  if (!Watch->Register(true)) return nullptr;
  return Watch;
}

TRawInputWatch::~TRawInputWatch() {
  Register(false);
  DestroyWindow(Window);
}

bool TRawInputWatch::Register(bool Value) {
  // RIDEV_REMOVE demands a null target window, so the handle is given only when registering.
  const RAWINPUTDEVICE Device{GenericDesktop, MouseUsage,
                              static_cast<DWORD>(Value ? RIDEV_INPUTSINK : RIDEV_REMOVE),
                              Value ? Window : nullptr};
  return RegisterRawInputDevices(&Device, 1, sizeof Device);
}

void TRawInputWatch::Listen(TListenFor What) {
  const bool Value = What != TListenFor::Nothing;
  // During the test the registration stays on whatever is asked; the wish is only stored, and
  // Judge applies it once trust is reached.
  if (State == TState::Trusted && Value != Listening) Register(Value);
  Listening = Value;
}

void TRawInputWatch::Judge(bool Reported) {
  if (!Reported) {
    State = TState::Distrusted;
    Register(false);
  } else if (++Matches == MatchesToTrust) {
    State = TState::Trusted;
    Register(Listening);
  }
}

void TRawInputWatch::NoteReading(POINT Where) {
  if (State != TState::Testing) return;
  // The earlier move is judged before this reading can open another. With 7 reports stored, a
  // count of 8 now is a match, while 7 still means distrust.
  if (ReportsBeforeMove) {
    Judge(Reports != *ReportsBeforeMove);
    ReportsBeforeMove.reset();
    if (State != TState::Testing) return;
  }
  if (LastReading && (LastReading->x != Where.x || LastReading->y != Where.y) &&
      OutsideProgramWindows(*LastReading) && OutsideProgramWindows(Where))
    ReportsBeforeMove = ReportsAtLastReading;
  LastReading = Where;
  ReportsAtLastReading = Reports;
}
