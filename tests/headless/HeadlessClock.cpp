// SPDX-License-Identifier: MIT
// The headless loop and timers: a clock that runs only when a test moves it
// on, and a queue of what is posted.
#include "ApplicationPort.h"
#include "HeadlessDesktop.h"
#include "Inbound.h"
#include "TimerPort.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

struct TTimerNative {
  TTimer& Owner;
  bool Running = false;
  int Interval = 0;
  std::int64_t Due = 0;
};

struct TApplicationNative {
  TApplication& Owner;
};

namespace {

std::int64_t Now = 0;
std::uint64_t TickCount = 0;
std::vector<TTimerNative*> Timers;
std::deque<std::function<void()>> Posted;
int ShowCommand = SW_SHOWDEFAULT;

void Tick(TTimerNative& Timer) {
  ++TickCount;
  ReportTick(Timer.Owner);
}

} // namespace

void DestroyNative(TTimerNative* Native) {
  std::erase(Timers, Native);
  delete Native;
}

TNativePtr<TTimer::TNative> NewTimerNative(TTimer& Owner) {
  auto* Native = new TTimerNative{Owner};
  Timers.push_back(Native);
  return TNativePtr<TTimer::TNative>(Native);
}

void StartTimer(TTimerNative& Timer, int Interval) {
  Timer.Running = true;
  Timer.Interval = Interval;
  Timer.Due = Now + Interval;
}

void StopTimer(TTimerNative& Timer) { Timer.Running = false; }

void TickSoon(TTimerNative& Timer) {
  TTimerNative* Target = &Timer;
  Posted.push_back([Target] {
    if (std::ranges::find(Timers, Target) != Timers.end() && Target->Running) Tick(*Target);
  });
}

void Headless::Post(std::function<void()> Call) { Posted.push_back(std::move(Call)); }

void Headless::HandlePosted() {
  while (!Posted.empty()) {
    const std::function<void()> Next = std::move(Posted.front());
    Posted.pop_front();
    Next();
  }
}

void Headless::AdvanceClock(int Milliseconds) {
  const std::int64_t End = Now + Milliseconds;
  HandlePosted();
  for (;;) {
    TTimerNative* Next = nullptr;
    for (TTimerNative* Timer : Timers)
      if (Timer->Running && Timer->Due <= End && (!Next || Timer->Due < Next->Due)) Next = Timer;
    if (!Next) break;
    Now = Next->Due;
    Next->Due += Next->Interval;
    Tick(*Next);
    HandlePosted();
  }
  Now = End;
}

std::uint64_t Headless::Ticks() { return TickCount; }

void DestroyNative(TApplicationNative* Native) { delete Native; }

TNativePtr<TApplication::TNative> NewApplicationNative(TApplication& Owner) {
  return TNativePtr<TApplication::TNative>(new TApplicationNative{Owner});
}

void PostQuitRequest(TApplicationNative& Native) {
  TApplication* Owner = &Native.Owner;
  Posted.push_back([Owner] { ReportQuitTaken(*Owner); });
}

void HandlePendingMessages(TApplicationNative&) { Headless::HandlePosted(); }

// With nothing posted, the wait lasts until the next tick; with no timer
// running either, it would last for ever, and the loop ends instead.
bool HandleMessagesOrWait(TApplicationNative&) {
  if (!Posted.empty()) {
    Headless::HandlePosted();
    return true;
  }
  const TTimerNative* Next = nullptr;
  for (const TTimerNative* Timer : Timers)
    if (Timer->Running && (!Next || Timer->Due < Next->Due)) Next = Timer;
  if (!Next) return false;
  Headless::AdvanceClock(static_cast<int>(Next->Due - Now));
  return true;
}

// No one is there to answer a box: it is answered at once.
int ShowMessageBox(const AnsiString&, const AnsiString&, int, TForm*) { return IDOK; }

void Headless::SetStartShowCommand(int Command) { ShowCommand = Command; }

int StartShowCommand() { return ShowCommand; }

AnsiString ExecutablePath() { return AnsiString("/headless/toughluck"); }
