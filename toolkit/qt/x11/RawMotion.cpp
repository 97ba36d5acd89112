// SPDX-License-Identifier: MIT
#include "RawMotion.h"

#include "Inbound.h"
#include "X11Connection.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace {

constexpr std::uint32_t RawButtons =
    XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE;

std::uint32_t RawEventsFor(TListenFor What) {
  switch (What) {
  case TListenFor::EveryMotion:
    return XCB_INPUT_XI_EVENT_MASK_RAW_MOTION;
  case TListenFor::ButtonsOnly:
    return RawButtons;
  case TListenFor::Nothing:
    break;
  }
  return 0;
}

// Master devices only: Qt keeps its own selection for all devices on the
// root window, and a selection for the same devices would replace it. An
// empty mask drops ours.
xcb_void_cookie_t SelectRawEvents(xcb_connection_t* Connection, xcb_window_t Root,
                                  TListenFor What) {
  const std::uint32_t Events = RawEventsFor(What);
  struct {
    xcb_input_event_mask_t Head;
    std::uint32_t Bits;
  } Mask{{XCB_INPUT_DEVICE_ALL_MASTER, std::uint16_t(Events ? 1 : 0)}, Events};
  return xcb_input_xi_select_events_checked(Connection, Root, 1, &Mask.Head);
}

} // namespace

std::unique_ptr<TRawMotionWatch> TRawMotionWatch::Start() {
  xcb_connection_t* Connection = X11Connection();
  if (!Connection) return nullptr;
  const xcb_query_extension_reply_t* Extension = xcb_get_extension_data(Connection, &xcb_input_id);
  if (!Extension || !Extension->present) return nullptr;

  const xcb_window_t Root = X11RootWindow(Connection);
  const xcb_void_cookie_t Request = SelectRawEvents(Connection, Root, TListenFor::EveryMotion);
  return std::unique_ptr<TRawMotionWatch>(
      new TRawMotionWatch(Extension->major_opcode, Root, Request.sequence));
}

TRawMotionWatch::TRawMotionWatch(std::uint8_t Opcode, std::uint32_t Root, unsigned int Request)
    : Opcode(Opcode), Root(Root), Unchecked(Request) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

TRawMotionWatch::~TRawMotionWatch() {
  if (Unchecked) xcb_discard_reply(X11Connection(), *Unchecked);
  QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TRawMotionWatch::ReportsEveryMotion() {
  if (Unchecked) {
    xcb_generic_error_t* Error = xcb_request_check(X11Connection(), {*Unchecked});
    Unchecked.reset();
    AvailableValue = !Error;
    free(Error);
  }
  return AvailableValue;
}

// Sent without waiting for an answer: a later change of mind overtakes
// nothing, since the X server takes the requests in order.
void TRawMotionWatch::Listen(TListenFor What) {
  if (What == Listening || !ReportsEveryMotion()) return;
  Listening = What;
  xcb_connection_t* Connection = X11Connection();
  xcb_discard_reply(Connection, SelectRawEvents(Connection, Root, What).sequence);
  xcb_flush(Connection);
}

// The raw events are ours alone; Qt has no use for them.
bool TRawMotionWatch::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
  if (EventType != "xcb_generic_event_t") return false;
  const auto* Event = static_cast<const xcb_ge_generic_event_t*>(Message);
  if ((Event->response_type & 0x7F) != XCB_GE_GENERIC || Event->extension != Opcode) return false;
  if (Event->event_type != XCB_INPUT_RAW_MOTION &&
      Event->event_type != XCB_INPUT_RAW_BUTTON_PRESS &&
      Event->event_type != XCB_INPUT_RAW_BUTTON_RELEASE)
    return false;
  ReportPointerMotion();
  return true;
}
