// SPDX-License-Identifier: MIT
#include "ScreenPort.h"

#include "DesktopSpace.h"
#include "QtNative.h"
#include "x11/RawMotion.h"
#include "x11/X11Connection.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <xcb/xcb.h>

namespace {

// Tells the desktop's size, where the pointer is and whether a button is down. ReadCursorPos asks
// the X server when there is an X connection and Qt otherwise, and both ways convert the position
// with ProgramFromPointer. The mouse's native part owns the raw motion watch that MotionWatch
// hands out.
constexpr std::uint16_t ButtonMasks = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 |
                                      XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;

std::optional<TPointerReading> QueryX11Pointer(xcb_connection_t* Connection) {
  xcb_query_pointer_reply_t* Reply = xcb_query_pointer_reply(
      Connection, xcb_query_pointer(Connection, X11RootWindow(Connection)), nullptr);
  if (!Reply) return std::nullopt;
  std::optional<TPointerReading> Reading;
  // With the pointer on another X screen its root coordinates belong to that screen, so no reading
  // is given.
  if (Reply->same_screen)
    Reading = TPointerReading{ProgramFromPointer(QPointF(Reply->root_x, Reply->root_y)),
                              (Reply->mask & ButtonMasks) != 0};
  free(Reply);
  return Reading;
}

} // namespace

int NativeDesktopWidth() { return DesktopSize().width(); }

int NativeDesktopHeight() { return DesktopSize().height(); }

struct TMouseNative {
  std::unique_ptr<TRawMotionWatch> RawMotion = TRawMotionWatch::Start();
};

void DestroyNative(TMouse::TNative* Native) { delete Native; }

TNativePtr<TMouse::TNative> NewMouseNative() {
  return TNativePtr<TMouse::TNative>(new TMouse::TNative);
}

// The prefix also matches "wayland-egl".
bool PointerKnownOnlyFromWindows() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Null where no watch was started; Mouse keeps ownership.
TMotionWatch* MotionWatch(TMouse::TNative& Mouse) { return Mouse.RawMotion.get(); }

// Qt's own answer on Wayland is where the pointer last entered a window.
std::optional<TPointerReading> ReadCursorPos(TMouse::TNative&) {
  if (xcb_connection_t* Connection = X11Connection()) return QueryX11Pointer(Connection);
  const QPoint Where = QCursor::pos();
  const QScreen* Screen = QGuiApplication::screenAt(Where);
  // A point in a gap between monitors lies on no screen; the primary one then serves for the
  // conversion, and without any screen the position is used as it is.
  if (!Screen) Screen = QGuiApplication::primaryScreen();
  return TPointerReading{ProgramFromPointer(Screen ? DeviceFromQt(Where, *Screen) : QPointF(Where)),
                         QGuiApplication::mouseButtons() != Qt::NoButton};
}
