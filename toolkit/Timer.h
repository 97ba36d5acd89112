// SPDX-License-Identifier: MIT
// A timer on the GUI thread. It is kept as a hidden child of its form so that
// the window definition can hold it; it never shows or takes input.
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
  QTimer Ticker;
};
