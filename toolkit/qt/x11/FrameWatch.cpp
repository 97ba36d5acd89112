// SPDX-License-Identifier: MIT
#include "FrameWatch.h"

#include "X11Connection.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

TFrameWatch::TFrameWatch(QWidget& Widget, std::function<void()> Changed)
    : Widget(Widget), Changed(std::move(Changed)), Window(Widget.winId()) {
  xcb_connection_t* Connection = X11Connection();
  if (!Connection) return;
  ExtentsAtom = InternedAtom(Connection, "_NET_FRAME_EXTENTS");
  ReadExtents();
  QCoreApplication::instance()->installNativeEventFilter(this);
}

TFrameWatch::~TFrameWatch() { QCoreApplication::instance()->removeNativeEventFilter(this); }

void TFrameWatch::ReadExtents() {
  xcb_connection_t* Connection = X11Connection();
  if (!Connection || !ExtentsAtom) return;
  xcb_get_property_reply_t* Reply = xcb_get_property_reply(
      Connection, xcb_get_property(Connection, 0, Window, ExtentsAtom, XCB_ATOM_CARDINAL, 0, 4),
      nullptr);
  if (!Reply) return;
  if (Reply->format == 32 && xcb_get_property_value_length(Reply) == 4 * sizeof(std::uint32_t)) {
    const auto* Value = static_cast<const std::uint32_t*>(xcb_get_property_value(Reply));
    // The property lists left, right, top and bottom.
    ExtentsValue = QMargins(Value[0], Value[2], Value[1], Value[3]);
  } else {
    ExtentsValue.reset();
  }
  free(Reply);
}

// Qt reads its own notion of the frame only after this filter has seen the
// event, so the window looks at it once the event has been handled.
bool TFrameWatch::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
  if (EventType != "xcb_generic_event_t") return false;
  const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
  if ((Event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
  const auto* Change = static_cast<const xcb_property_notify_event_t*>(Message);
  if (Change->window != Window) return false;
  if (Change->atom == ExtentsAtom) ReadExtents();
  QMetaObject::invokeMethod(&Widget, Changed, Qt::QueuedConnection);
  return false;
}
