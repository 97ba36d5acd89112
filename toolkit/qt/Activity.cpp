// SPDX-License-Identifier: MIT
#include "Activity.h"

#include <QCoreApplication>
#include <QEvent>

// Counts the application's input, window and visibility events and emits Happened for each,
// without holding any of them back. The application object must exist before the first call of
// Instance, which installs the filter on it.
TActivity::TActivity() { QCoreApplication::instance()->installEventFilter(this); }

TActivity& TActivity::Instance() {
  static TActivity* Activity = new TActivity;
  return *Activity;
}

void TActivity::Note() {
  // Counted first, so that a slot on Happened already reads the new count.
  ++CountValue;
  emit Happened();
}

bool TActivity::eventFilter(QObject*, QEvent* Event) {
  switch (Event->type()) {
  case QEvent::MouseMove:
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::Wheel:
  case QEvent::Enter:
  case QEvent::Leave:
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
  case QEvent::Move:
  case QEvent::Resize:
  case QEvent::Show:
  case QEvent::Hide:
  case QEvent::ParentChange:
  case QEvent::WindowStateChange:
  case QEvent::Close:
    Note();
    break;
  default:
    break;
  }
  return false;
}
