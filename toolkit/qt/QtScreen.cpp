// SPDX-License-Identifier: MIT
#include "ScreenPort.h"

#include "QtNative.h"
#include "RawMotion.h"
#include "X11Connection.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <xcb/xcb.h>

namespace {

// No screen at all for a moment, where the last Wayland output or X monitor
// has gone: a desktop of nothing.
QSize VirtualSize() {
  const QScreen* Primary = QGuiApplication::primaryScreen();
  return Primary ? Primary->virtualSize() : QSize(0, 0);
}

// The X server counts device pixels, the program logical ones. Qt keeps each
// screen's top-left corner the same in both and scales what lies beyond it.
TPoint LogicalFromDevice(QPoint Device) {
  QScreen* Under = QGuiApplication::primaryScreen();
  for (QScreen* Candidate : QGuiApplication::screens()) {
    const QRect Logical = Candidate->geometry();
    if (QRect(Logical.topLeft(), Logical.size() * Candidate->devicePixelRatio()).contains(Device))
      Under = Candidate;
  }
  if (!Under) return {Device.x(), Device.y()};
  const QPoint Origin = Under->geometry().topLeft();
  const QPoint Logical = (Device - Origin) / Under->devicePixelRatio() + Origin - DesktopOrigin();
  return {Logical.x(), Logical.y()};
}

std::optional<TPoint> QueryX11Pointer(xcb_connection_t* Connection) {
  const xcb_setup_t* Setup = xcb_get_setup(Connection);
  const xcb_window_t Root = xcb_setup_roots_iterator(Setup).data->root;
  xcb_query_pointer_reply_t* Reply =
      xcb_query_pointer_reply(Connection, xcb_query_pointer(Connection, Root), nullptr);
  if (!Reply) return std::nullopt;
  std::optional<TPoint> Where;
  if (Reply->same_screen) Where = LogicalFromDevice(QPoint(Reply->root_x, Reply->root_y));
  free(Reply);
  return Where;
}

} // namespace

QPoint DesktopOrigin() {
  const QScreen* Primary = QGuiApplication::primaryScreen();
  return Primary ? Primary->geometry().topLeft() : QPoint();
}

int NativeDesktopWidth() { return VirtualSize().width(); }

int NativeDesktopHeight() { return VirtualSize().height(); }

struct TMouse::TNative {
  std::unique_ptr<TRawMotionWatch> RawMotion = TRawMotionWatch::Start();
};

void DestroyNative(TMouse::TNative* Native) { delete Native; }

TNativePtr<TMouse::TNative> NewMouseNative() {
  return TNativePtr<TMouse::TNative>(new TMouse::TNative);
}

bool PointerKnownOnlyFromWindows() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool ReportsEveryMotion(TMouse::TNative& Mouse) {
  return Mouse.RawMotion && Mouse.RawMotion->Available();
}

void ListenToEveryMotion(TMouse::TNative& Mouse, bool Listen) {
  if (Mouse.RawMotion) Mouse.RawMotion->Listen(Listen);
}

// Qt's own answer on Wayland is where the pointer last entered a window.
std::optional<TPoint> ReadCursorPos(TMouse::TNative&) {
  if (xcb_connection_t* Connection = X11Connection()) return QueryX11Pointer(Connection);
  const QPoint Where = QCursor::pos() - DesktopOrigin();
  return TPoint{Where.x(), Where.y()};
}
