// SPDX-License-Identifier: MIT
// What the toolkit's objects are on Qt: each control is a widget, the form a
// top-level one, a picture a pixmap, a canvas a painter.
#pragma once

#include "ControlPort.h"
#include "GraphicsPort.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

struct TControlNative {
  explicit TControlNative(QWidget* Widget) : Widget(Widget) {}
  ~TControlNative() { delete Widget; }
  TControlNative(const TControlNative&) = delete;
  TControlNative& operator=(const TControlNative&) = delete;
  // Qt destroys a widget with its parent; the control may outlive it at the
  // very end.
  QPointer<QWidget> Widget;
};

struct TBitmapNative {
  QPixmap Picture;
};

struct TCanvasNative {
  QPainter& Painter;
};

// The widget behind a control.
inline QWidget* WidgetOf(const TControl* Control) { return Control->Native().Widget; }

// Makes a control's native part around its new widget.
inline TNativePtr<TControl::TNative> NativeFor(QWidget* Widget) {
  return TNativePtr<TControl::TNative>(new TControl::TNative(Widget));
}

QColor ColorToQColor(TColor Color);

inline QString ToQString(const AnsiString& Text) {
  return QString::fromUtf8(Text.Data(), Text.Length());
}

// The face of a control in its colour.
void FillBackground(const TControl& Control, QPainter& Painter);
