// SPDX-License-Identifier: MIT
#include "DesktopSpace.h"

#include "X11Connection.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

QRectF DeviceGeometry(const QScreen& Screen) {
  const QRect Logical = Screen.geometry();
  return QRectF(Logical.topLeft(), QSizeF(Logical.size()) * DevicePixelsPerPixel(Screen));
}

QPointF PrimaryCorner() {
  const QScreen* Primary = QGuiApplication::primaryScreen();
  return Primary ? QPointF(Primary->geometry().topLeft()) : QPointF();
}

// A hair below a whole pixel still counts as that pixel, so that a measure
// which divides evenly by the scale never rounds the wrong way.
int Floor(qreal Value) { return static_cast<int>(std::floor(Value + 1e-6)); }

qreal DistanceSquared(const QRectF& Rect, QPointF Point) {
  const qreal Dx = std::max({Rect.left() - Point.x(), 0.0, Point.x() - Rect.right()});
  const qreal Dy = std::max({Rect.top() - Point.y(), 0.0, Point.y() - Rect.bottom()});
  return Dx * Dx + Dy * Dy;
}

struct TPointerReading {
  QPointF Device;
  TPoint Program;
};
std::optional<TPointerReading> LastPointerReading;

// Where an X window's client area has its corner on the screen, by the X
// server's account.
std::optional<QPointF> X11WindowCorner(const QWindow& Window) {
  xcb_connection_t* Connection = X11Connection();
  if (!Connection) return std::nullopt;
  xcb_translate_coordinates_reply_t* Reply = xcb_translate_coordinates_reply(
      Connection,
      xcb_translate_coordinates(Connection, Window.winId(), X11RootWindow(Connection), 0, 0),
      nullptr);
  if (!Reply) return std::nullopt;
  const QPointF Corner(Reply->dst_x, Reply->dst_y);
  free(Reply);
  return Corner;
}

// Where a top-level widget's window has its client area's corner, in device
// pixels, by Qt's account, the native window's again.
QPointF WindowCorner(const QWidget& Window) {
  const QWindow* Native = Window.windowHandle();
  const QScreen* Screen = ScreenOf(Window);
  const QPointF Logical(Native ? Native->geometry().topLeft() : Window.geometry().topLeft());
  return Screen ? DeviceFromQt(Logical, *Screen) : Logical;
}

// The same to the device pixel. Qt keeps the corner in its own pixels,
// rounded, which at a scale above 1 may miss a device pixel: there the X
// server is asked.
QPointF ExactWindowCorner(const QWidget& Window) {
  const QWindow* Native = Window.windowHandle();
  if (Native && DevicePixelsPerPixel(Window) != 1) {
    if (const std::optional<QPointF> Corner = X11WindowCorner(*Native)) return *Corner;
  }
  return WindowCorner(Window);
}

} // namespace

// The native window's account is the one to trust: where a monitor goes
// away beneath it, Qt moves the window onto another and leaves the widget's
// geometry as it was.
const QScreen* ScreenOf(const QWidget& Window) {
  const QWindow* Native = Window.windowHandle();
  return Native ? Native->screen() : Window.screen();
}

TPoint PixelAt(QPointF Point) { return {Floor(Point.x()), Floor(Point.y())}; }

// On X11, and off any screen, Qt keeps each monitor's top-left corner where
// the X server has it and scales only what lies beyond it. A Wayland
// compositor lays its outputs out in its own logical pixels, without gaps,
// and Qt takes that layout as it is: there those are the device pixels.
qreal DevicePixelsPerPixel(const QScreen& Screen) {
  static const bool Wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  return Wayland ? 1 : Screen.devicePixelRatio();
}

qreal DevicePixelsPerPixel(const QWidget& Window) {
  const QScreen* Screen = ScreenOf(Window);
  return Screen ? DevicePixelsPerPixel(*Screen) : 1;
}

qreal DesktopScale() {
  const QScreen* Primary = QGuiApplication::primaryScreen();
  return Primary ? DevicePixelsPerPixel(*Primary) : 1;
}

// No screen at all for a moment, where the last Wayland output or X monitor
// has gone: a desktop of nothing.
QSize DesktopSize() {
  QRectF Box;
  for (const QScreen* Screen : QGuiApplication::screens())
    Box |= DeviceGeometry(*Screen);
  return QSize(Floor(Box.width() / DesktopScale()), Floor(Box.height() / DesktopScale()));
}

QPointF DeviceFromProgram(TPoint Point) {
  if (LastPointerReading && LastPointerReading->Program == Point) return LastPointerReading->Device;
  return PrimaryCorner() + QPointF(Point.X, Point.Y) * DesktopScale();
}

TPoint ProgramFromDevice(QPointF Device) {
  return PixelAt((Device - PrimaryCorner()) / DesktopScale());
}

TPoint ProgramFromPointer(QPointF Device) {
  LastPointerReading = TPointerReading{Device, ProgramFromDevice(Device)};
  return LastPointerReading->Program;
}

QList<QScreen*> ScreensNearestFirst(QPointF Device) {
  QList<QScreen*> Screens = QGuiApplication::screens();
  std::stable_sort(Screens.begin(), Screens.end(), [Device](const QScreen* A, const QScreen* B) {
    return DistanceSquared(DeviceGeometry(*A), Device) <
           DistanceSquared(DeviceGeometry(*B), Device);
  });
  return Screens;
}

const QScreen* ScreenQtChoosesFor(const QRect& Logical, const QScreen* Current) {
  const QPoint Middle = Logical.center();
  if (!Current || Current->geometry().contains(Middle)) return Current;
  const QScreen* Fallback = Current;
  for (const QScreen* Screen : Current->virtualSiblings()) {
    if (Screen->geometry().contains(Middle)) return Screen;
    if (Screen->geometry().intersects(Logical)) Fallback = Screen;
  }
  return Fallback;
}

QPointF DeviceFromQt(QPointF Logical, const QScreen& Screen) {
  const QPointF Corner(Screen.geometry().topLeft());
  return Corner + (Logical - Corner) * DevicePixelsPerPixel(Screen);
}

QPointF QtFromDevice(QPointF Device, const QScreen& Screen) {
  const QPointF Corner(Screen.geometry().topLeft());
  return Corner + (Device - Corner) / DevicePixelsPerPixel(Screen);
}

QPointF DeviceFromWidget(const QWidget& Widget, QPointF Local) {
  const QWidget& Window = *Widget.window();
  return WindowCorner(Window) + Widget.mapTo(&Window, Local) * DevicePixelsPerPixel(Window);
}

QPointF WidgetFromDevice(const QWidget& Widget, QPointF Device) {
  const QWidget& Window = *Widget.window();
  const QPointF InWindow = (Device - ExactWindowCorner(Window)) / DevicePixelsPerPixel(Window);
  return Widget.mapFrom(&Window, InWindow);
}
