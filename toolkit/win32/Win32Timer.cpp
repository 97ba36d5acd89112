// SPDX-License-Identifier: MIT
// The timers tick through a message-only window of their own, to which a
// tick can also be posted to come as soon as the loop is free.
#include "TimerPort.h"

#include "Inbound.h"
#include "MessageWindow.h"

#include <map>

struct TTimerNative {
  TTimer& Owner;
  UINT_PTR Id;
};

namespace {

constexpr UINT TickRequest = WM_APP;

// The timers that run, by their id: a tick that arrives for any other has
// been stopped or destroyed since.
std::map<UINT_PTR, TTimer*>& Running() {
  static std::map<UINT_PTR, TTimer*> Timers;
  return Timers;
}

LRESULT CALLBACK TickerProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (Message == WM_TIMER || Message == TickRequest) {
    const auto Found = Running().find(WParam);
    if (Found != Running().end()) ReportTick(*Found->second);
    return 0;
  }
  return DefWindowProcW(Window, Message, WParam, LParam);
}

HWND Ticker() {
  static const HWND Window = NewMessageWindow(L"ToughluckTicker", TickerProc, "the timers' window");
  return Window;
}

} // namespace

void DestroyNative(TTimer::TNative* Native) {
  StopTimer(*Native);
  delete Native;
}

TNativePtr<TTimer::TNative> NewTimerNative(TTimer& Owner) {
  static UINT_PTR LastId = 0;
  Ticker();
  return TNativePtr<TTimer::TNative>(new TTimer::TNative{Owner, ++LastId});
}

void StartTimer(TTimer::TNative& Timer, int Interval) {
  if (SetTimer(Ticker(), Timer.Id, static_cast<UINT>(Interval), nullptr))
    Running()[Timer.Id] = &Timer.Owner;
}

void StopTimer(TTimer::TNative& Timer) {
  if (Running().erase(Timer.Id)) KillTimer(Ticker(), Timer.Id);
}

void TickSoon(TTimer::TNative& Timer) { PostMessageW(Ticker(), TickRequest, Timer.Id, 0); }
