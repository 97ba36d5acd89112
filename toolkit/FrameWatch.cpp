#include "FrameWatch.h"

#include "Forms.h"

#include <QCoreApplication>
#include <xcb/xcb.h>

TFrameWatch::TFrameWatch(TForm& Form) : Form(Form), Window(Form.winId()) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

TFrameWatch::~TFrameWatch() { QCoreApplication::instance()->removeNativeEventFilter(this); }

// Qt reads the new frame only after this filter has seen the event, so the
// form looks at it once the event has been handled.
bool TFrameWatch::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
  if (EventType != "xcb_generic_event_t") return false;
  const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
  if ((Event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
  if (static_cast<const xcb_property_notify_event_t*>(Message)->window != Window) return false;
  QMetaObject::invokeMethod(
      &Form, [&Form = Form] { Form.FollowFrame(); }, Qt::QueuedConnection);
  return false;
}
