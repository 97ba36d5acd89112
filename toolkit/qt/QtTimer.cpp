// SPDX-License-Identifier: MIT
#include "TimerPort.h"

#include "Inbound.h"

#include <QTimer>

// Runs a TTimer on a QTimer, reporting each timeout to its owner through ReportTick.
struct TTimerNative {
  explicit TTimerNative(TTimer& Owner) : Owner(Owner) {}
  TTimer& Owner;
  QTimer Ticker;
};

void DestroyNative(TTimer::TNative* Native) { delete Native; }

TNativePtr<TTimer::TNative> NewTimerNative(TTimer& Owner) {
  TNativePtr<TTimer::TNative> Native(new TTimer::TNative(Owner));
  Native->Ticker.setTimerType(Qt::PreciseTimer);
  QObject::connect(&Native->Ticker, &QTimer::timeout, &Native->Ticker,
                   [&Owner] { ReportTick(Owner); });
  return Native;
}

void StartTimer(TTimer::TNative& Timer, int Interval) { Timer.Ticker.start(Interval); }

void StopTimer(TTimer::TNative& Timer) { Timer.Ticker.stop(); }

// Queues one extra tick for the event loop without touching the interval. Whether the timer runs
// is checked on delivery, so one stopped by then reports nothing; being bound to Ticker, the call
// is dropped if that is destroyed first.
void TickSoon(TTimer::TNative& Timer) {
  QMetaObject::invokeMethod(
      &Timer.Ticker,
      [&Timer] {
        if (Timer.Ticker.isActive()) ReportTick(Timer.Owner);
      },
      Qt::QueuedConnection);
}
