// SPDX-License-Identifier: MIT
#include "TimerPort.h"

#include "EventActivity.h"

#include <QTimer>

// Runs a timer on a QTimer whose timeout calls the owner's Tick; the owner is held by reference
// and must outlive it.
struct TTimer::TNative {
  explicit TNative(TTimer& Owner) : Owner(Owner) {}
  TTimer& Owner;
  QTimer Ticker;
};

void DestroyNative(TTimer::TNative* Native) { delete Native; }

TNativePtr<TTimer::TNative> NewTimerNative(TTimer& Owner) {
  WatchEventsForActivity();
  TNativePtr<TTimer::TNative> Native(new TTimer::TNative(Owner));
  Native->Ticker.setTimerType(Qt::PreciseTimer);
  QObject::connect(&Native->Ticker, &QTimer::timeout, &Native->Ticker, [&Owner] { Owner.Tick(); });
  return Native;
}

void StartTimer(TTimer::TNative& Timer, int Interval) { Timer.Ticker.start(Interval); }

void StopTimer(TTimer::TNative& Timer) { Timer.Ticker.stop(); }

void TickSoon(TTimer::TNative& Timer) {
  QMetaObject::invokeMethod(
      &Timer.Ticker,
      [&Timer] {
        // Tested when the queued call arrives, so a timer stopped in the meantime does not tick.
        // Destroying Ticker drops the pending call.
        if (Timer.Ticker.isActive()) Timer.Owner.Tick();
      },
      Qt::QueuedConnection);
}
