// SPDX-License-Identifier: MIT
// Timers of the thread, without a window: DispatchMessage calls their
// procedure, in the main loop and in a message box's loop alike.
#include "TimerPort.h"

#include "Win32.h"

#include <map>

struct TTimer::TNative {
  TTimer& Owner;
  UINT_PTR Id = 0;
};

namespace {

// The timers by the id Windows gave them.
std::map<UINT_PTR, TTimer*>& Running() {
  static std::map<UINT_PTR, TTimer*> Timers;
  return Timers;
}

void Stop(TTimer::TNative& Native) {
  if (!Native.Id) return;
  KillTimer(nullptr, Native.Id);
  Running().erase(Native.Id);
  Native.Id = 0;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR Id, DWORD) {
  const auto Found = Running().find(Id);
  if (Found != Running().end()) Found->second->OnTimer(Found->second);
}

} // namespace

void DestroyNative(TTimer::TNative* Native) {
  Stop(*Native);
  delete Native;
}

TNativePtr<TTimer::TNative> NewTimerNative(TTimer& Owner) {
  return TNativePtr<TTimer::TNative>(new TTimer::TNative{Owner});
}

void StartTimer(TTimer::TNative& Timer, int Interval) {
  Stop(Timer);
  Timer.Id = SetTimer(nullptr, 0, static_cast<UINT>(Interval), Tick);
  if (Timer.Id) Running()[Timer.Id] = &Timer.Owner;
}

void StopTimer(TTimer::TNative& Timer) { Stop(Timer); }
