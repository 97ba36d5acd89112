// SPDX-License-Identifier: MIT
// A timer on the GUI thread. It is kept as a hidden child of its form so that
// the window definition can hold it; it never shows or takes input.
//
// A handler's tick depends only on the pointer and on the state that events
// change. So once a tick has changed nothing, the next would change nothing
// either until something happens (TActivity): the timer sleeps until then,
// and then ticks at once and again at its interval from that moment. Where the pointer
// may move unnoticed, it never sleeps.
#pragma once

#include "Types.h"

#include <QTimer>
#include <QWidget>

class TTimer : public QWidget {
  Q_OBJECT
public:
  explicit TTimer(QWidget* Parent = nullptr);

  int Interval() const { return Ticker.interval(); }
  void setInterval(int Milliseconds) { Ticker.setInterval(Milliseconds); }

signals:
  void OnTimer(TObject* Sender);

private:
  void Tick();
  void Wake();

  QTimer Ticker;
};
