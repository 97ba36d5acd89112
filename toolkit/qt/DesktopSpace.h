// SPDX-License-Identifier: MIT
// The program's screen coordinates: one plane over every monitor, counted
// from the primary monitor's top-left corner, in pixels of the primary
// monitor's scale. The X server counts device pixels over the whole screen;
// Qt counts each monitor in logical pixels of its own from the monitor's
// top-left corner, so that at any scale but 1 its monitors leave gaps or
// overlap. Every place and pointer reading the program sees goes through
// the device pixels in between.
#pragma once

#include "Types.h"

#include <QList>
#include <QPointF>
#include <QRect>

class QScreen;
class QWidget;

// The monitor Qt has put a top-level widget's window on.
const QScreen* ScreenOf(const QWidget& Window);

// Device pixels per pixel of Qt's on a monitor, and in a window, which Qt
// draws at the scale of the monitor it has put it on.
qreal DevicePixelsPerPixel(const QScreen& Screen);
qreal DevicePixelsPerPixel(const QWidget& Window);

// Device pixels per pixel of the program: the primary monitor's scale.
qreal DesktopScale();

// The box around every monitor, in the program's pixels.
QSize DesktopSize();

// A measure in whole pixels, rounded down or up. A hair off a whole pixel
// counts as that pixel, so that a measure which divides evenly by the scale
// never rounds the wrong way.
int RoundDown(qreal Value);
int RoundUp(qreal Value);

// The pixel that holds a point.
TPoint PixelAt(QPointF Point);

QPointF DeviceFromProgram(TPoint Point);
TPoint ProgramFromDevice(QPointF Device);

// The pointer, read in device pixels, in the program's. A pixel of the
// program at a scale above 1 spans several device pixels, and the reading
// keeps the one it came from: a point on its way into a control that is the
// last reading's goes back to that device pixel, so that the pointer is
// found in a control exactly where it is on the screen; any other point
// goes to the first device pixel of its own.
TPoint ProgramFromPointer(QPointF Device);
QPointF DeviceFromPointer(TPoint Point);

// The monitors by their distance from a point of the screen, nearest first.
QList<QScreen*> ScreensNearestFirst(QPointF Device);

// The monitor Qt puts a top-level window on when it is given a geometry in
// logical pixels: the one that holds the geometry's middle, where that
// geometry was meant for, the one it is on now first; else the last one it
// overlaps; else the one it is on now.
const QScreen* ScreenQtChoosesFor(const QRect& Logical, const QScreen* Current);

// Between Qt's logical coordinates on a monitor and the screen's device
// pixels.
QPointF DeviceFromQt(QPointF Logical, const QScreen& Screen);
QPointF QtFromDevice(QPointF Device, const QScreen& Screen);

// Between a widget's own coordinates and the screen's device pixels. A
// window is drawn at one scale all over, that of the monitor Qt has put it
// on, also where it reaches onto others. The way into a widget, which finds
// the pointer in a control, is exact to the device pixel; the way out, for
// the window's place and the input's, to Qt's rounding.
QPointF DeviceFromWidget(const QWidget& Widget, QPointF Local);
QPointF WidgetFromDevice(const QWidget& Widget, QPointF Device);
