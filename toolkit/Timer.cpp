// SPDX-License-Identifier: MIT
#include "Timer.h"

TTimer::TTimer(QWidget* Parent) : QWidget(Parent) {
  hide();
  setAttribute(Qt::WA_TransparentForMouseEvents);
  Ticker.setTimerType(Qt::PreciseTimer);
  connect(&Ticker, &QTimer::timeout, this, [this] { emit OnTimer(this); });
  Ticker.start(1000);
}
