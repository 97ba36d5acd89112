// SPDX-License-Identifier: MIT
#include "EventActivity.h"

#include "Inbound.h"

#include <QCoreApplication>
#include <QEvent>
#include <optional>

namespace {

// A filter on the whole application sorts events by type alone and reports those that match; a
// type with no counterpart here, such as a paint or timer event, gives nullopt and goes
// unreported.
std::optional<TWindowEvent> WindowEventOf(const QEvent& Event) {
  switch (Event.type()) {
  case QEvent::MouseMove:
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::Wheel:
  case QEvent::Enter:
  case QEvent::Leave:
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
    return TWindowEvent::Input;
  case QEvent::Move:
    return TWindowEvent::Moved;
  case QEvent::Resize:
    return TWindowEvent::Resized;
  case QEvent::Show:
    return TWindowEvent::Shown;
  case QEvent::Hide:
    return TWindowEvent::Hidden;
  case QEvent::ParentChange:
    return TWindowEvent::Reparented;
  case QEvent::WindowStateChange:
    return TWindowEvent::StateChanged;
  case QEvent::Close:
    return TWindowEvent::Closing;
  default:
    return std::nullopt;
  }
}

} // namespace

// The application object must exist by now; a filter on it sees the events of every object in its
// thread.
TEventActivity::TEventActivity() { QCoreApplication::instance()->installEventFilter(this); }

bool TEventActivity::eventFilter(QObject*, QEvent* Event) {
  if (const std::optional<TWindowEvent> Seen = WindowEventOf(*Event)) ReportWindowEvent(*Seen);
  // False lets the event go on to its receiver, so the report comes before the receiver has
  // handled it.
  return false;
}
