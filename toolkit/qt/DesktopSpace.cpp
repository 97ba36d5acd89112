// SPDX-License-Identifier: MIT
#include "DesktopSpace.h"

#include "x11/X11Connection.h"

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

qreal DistanceSquared(const QRectF& Rect, QPointF Point) {
  const qreal Dx = std::max({Rect.left() - Point.x(), 0.0, Point.x() - Rect.right()});
  const qreal Dy = std::max({Rect.top() - Point.y(), 0.0, Point.y() - Rect.bottom()});
  return Dx * Dx + Dy * Dy;
}

// The last reading of the pointer, in both kinds of pixels.
struct TLastPointer {
  QPointF Device;
  TPoint Program;
};
std::optional<TLastPointer> LastPointer;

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

constexpr qreal Slack = 1e-6;

int RoundDown(qreal Value) { return static_cast<int>(std::floor(Value + Slack)); }
int RoundUp(qreal Value) { return static_cast<int>(std::ceil(Value - Slack)); }

// The native window's account is the one to trust: where a monitor goes
// away beneath it, Qt moves the window onto another and leaves the widget's
// geometry as it was.
const QScreen* ScreenOf(const QWidget& Window) {
  const QWindow* Native = Window.windowHandle();
  return Native ? Native->screen() : Window.screen();
}

TPoint PixelAt(QPointF Point) { return {RoundDown(Point.x()), RoundDown(Point.y())}; }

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
  return QSize(RoundDown(Box.width() / DesktopScale()), RoundDown(Box.height() / DesktopScale()));
}

QPointF DeviceFromProgram(TPoint Point) {
  return PrimaryCorner() + QPointF(Point.X, Point.Y) * DesktopScale();
}

QPointF DeviceFromPointer(TPoint Point) {
  if (LastPointer && LastPointer->Program == Point) return LastPointer->Device;
  return DeviceFromProgram(Point);
}

TPoint ProgramFromDevice(QPointF Device) {
  return PixelAt((Device - PrimaryCorner()) / DesktopScale());
}

TPoint ProgramFromPointer(QPointF Device) {
  LastPointer = TLastPointer{Device, ProgramFromDevice(Device)};
  return LastPointer->Program;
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
