// SPDX-License-Identifier: MIT
#include "EventActivity.h"

#include "Activity.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Filters the events of the whole application and reports input, and windows or widgets that move,
// resize, show, hide or close, through NoteActivity.
class TEventActivity : public QObject {
public:
  // Needs the application object to exist already; installed there, the filter sees an event
  // before its receiver does.
  TEventActivity() { QCoreApplication::instance()->installEventFilter(this); }

protected:
  bool eventFilter(QObject*, QEvent* Event) override {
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
      NoteActivity();
      break;
    default:
      break;
    }
    // False lets the event go on to its receiver; true would swallow it.
    return false;
  }
};

} // namespace

// The filter stays for the rest of the run, held here.
void WatchEventsForActivity() { [[maybe_unused]] static const auto* Watch = new TEventActivity; }
