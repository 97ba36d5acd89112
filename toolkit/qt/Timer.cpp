// SPDX-License-Identifier: MIT
#include "Timer.h"

#include "Activity.h"
#include "Screen.h"

TTimer::TTimer(QWidget* Parent) : QWidget(Parent) {
  hide();
  setAttribute(Qt::WA_TransparentForMouseEvents);
  Ticker.setTimerType(Qt::PreciseTimer);
  connect(&Ticker, &QTimer::timeout, this, &TTimer::Tick);
  connect(&TActivity::Instance(), &TActivity::Happened, this, &TTimer::Wake);
  Ticker.start(1000);
}

void TTimer::Tick() {
  const std::uint64_t Before = TActivity::Instance().Count();
  emit OnTimer(this);
  if (TActivity::Instance().Count() == Before && Mouse && Mouse->SeesEveryMotion()) Ticker.stop();
}

// A sleeping timer ticks once as soon as the event loop is free, then at its
// interval: a tick can still come no sooner than an interval after the last
// one that changed anything, since the tick after that changed nothing.
void TTimer::Wake() {
  if (Ticker.isActive()) return;
  Ticker.start();
  QMetaObject::invokeMethod(this, &TTimer::Tick, Qt::QueuedConnection);
}
