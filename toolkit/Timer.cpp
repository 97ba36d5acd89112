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

void TTimer::Wake() {
  if (!Ticker.isActive()) Ticker.start();
}
