// SPDX-License-Identifier: MIT
// Notes everything that may change what a timer's tick does: input, a window
// or control that moves, resizes, shows or hides, and a motion of the pointer
// anywhere on the screen (reported by the pointer layer).
#pragma once

#include <QObject>
#include <cstdint>

class TActivity : public QObject {
  Q_OBJECT
public:
  // The one instance, watching the application's events from its first use.
  static TActivity& Instance();

  // How many things have happened so far.
  std::uint64_t Count() const { return CountValue; }
  void Note();

signals:
  void Happened();

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  TActivity();
  std::uint64_t CountValue = 0;
};
