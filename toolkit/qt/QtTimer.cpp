// SPDX-License-Identifier: MIT
// Once a tick has changed nothing, the timer sleeps until something happens
// (TActivity), then ticks at once and again at its interval from that
// moment. A tick has changed nothing when nothing happened meanwhile and the
// pointer, if it read it, was where the reading before had found it. Where
// the pointer may move unnoticed, it never sleeps.
#include "TimerPort.h"

#include "Activity.h"
#include "RawMotion.h"
#include "Screen.h"

#include <QTimer>

struct TTimer::TNative {
  explicit TNative(TTimer& Owner);
  void Tick();
  void Wake();
  void SetAsleep(bool Value);

  TTimer& Owner;
  QTimer Ticker;
  bool Asleep = false;
};

namespace {

// While a timer sleeps, a motion of the pointer anywhere on the screen has
// to wake it. A ticking timer reads the pointer itself, and every motion
// reported on top of that would only wake the program in between, as often
// as the mouse reports, to learn nothing.
int Sleeping = 0;

} // namespace

void TTimer::TNative::SetAsleep(bool Value) {
  if (Value == Asleep) return;
  Asleep = Value;
  Sleeping += Value ? 1 : -1;
  if (TRawMotionWatch* Watch = TRawMotionWatch::Current()) Watch->Listen(Sleeping > 0);
}

void DestroyNative(TTimer::TNative* Native) {
  Native->SetAsleep(false);
  delete Native;
}

TTimer::TNative::TNative(TTimer& Owner) : Owner(Owner) {
  Ticker.setTimerType(Qt::PreciseTimer);
  QObject::connect(&Ticker, &QTimer::timeout, &Ticker, [this] { Tick(); });
  QObject::connect(&TActivity::Instance(), &TActivity::Happened, &Ticker, [this] { Wake(); });
}

void TTimer::TNative::Tick() {
  if (!Mouse) return Owner.OnTimer(&Owner);
  const std::uint64_t Before = TActivity::Instance().Count();
  const std::uint64_t MovesBefore = Mouse->MovesRead();
  Owner.OnTimer(&Owner);
  const bool Changed = TActivity::Instance().Count() != Before || Mouse->MovesRead() != MovesBefore;
  if (Changed || !Mouse->SeesEveryMotion()) return;
  Ticker.stop();
  SetAsleep(true);
}

// A sleeping timer ticks once as soon as the event loop is free, then at its
// interval: a tick can still come no sooner than an interval after the last
// one that changed anything, since the tick after that changed nothing.
void TTimer::TNative::Wake() {
  if (!Owner.Enabled() || Ticker.isActive()) return;
  SetAsleep(false);
  Ticker.start();
  QMetaObject::invokeMethod(
      &Ticker, [this] { Tick(); }, Qt::QueuedConnection);
}

TNativePtr<TTimer::TNative> NewTimerNative(TTimer& Owner) {
  return TNativePtr<TTimer::TNative>(new TTimer::TNative(Owner));
}

void StartTimer(TTimer::TNative& Timer, int Interval) {
  Timer.SetAsleep(false);
  Timer.Ticker.start(Interval);
}

void StopTimer(TTimer::TNative& Timer) {
  Timer.SetAsleep(false);
  Timer.Ticker.stop();
}
