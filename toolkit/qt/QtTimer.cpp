// SPDX-License-Identifier: MIT
// Once a tick has changed nothing, the timer sleeps until something happens
// (TActivity), then ticks at once and again at its interval from that
// moment. Where the pointer may move unnoticed, it never sleeps.
#include "TimerPort.h"

#include "Activity.h"
#include "Screen.h"

#include <QTimer>

struct TTimer::TNative {
  explicit TNative(TTimer& Owner);
  void Tick();
  void Wake();

  TTimer& Owner;
  QTimer Ticker;
};

void DestroyNative(TTimer::TNative* Native) { delete Native; }

TTimer::TNative::TNative(TTimer& Owner) : Owner(Owner) {
  Ticker.setTimerType(Qt::PreciseTimer);
  QObject::connect(&Ticker, &QTimer::timeout, &Ticker, [this] { Tick(); });
  QObject::connect(&TActivity::Instance(), &TActivity::Happened, &Ticker, [this] { Wake(); });
}

void TTimer::TNative::Tick() {
  const std::uint64_t Before = TActivity::Instance().Count();
  Owner.OnTimer(&Owner);
  if (TActivity::Instance().Count() == Before && Mouse && Mouse->SeesEveryMotion()) Ticker.stop();
}

// A sleeping timer ticks once as soon as the event loop is free, then at its
// interval: a tick can still come no sooner than an interval after the last
// one that changed anything, since the tick after that changed nothing.
void TTimer::TNative::Wake() {
  if (!Owner.Enabled() || Ticker.isActive()) return;
  Ticker.start();
  QMetaObject::invokeMethod(
      &Ticker, [this] { Tick(); }, Qt::QueuedConnection);
}

TNativePtr<TTimer::TNative> NewTimerNative(TTimer& Owner) {
  return TNativePtr<TTimer::TNative>(new TTimer::TNative(Owner));
}

void StartTimer(TTimer::TNative& Timer, int Interval) { Timer.Ticker.start(Interval); }

void StopTimer(TTimer::TNative& Timer) { Timer.Ticker.stop(); }
