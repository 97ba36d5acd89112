// SPDX-License-Identifier: MIT
#include "ControlPort.h"

#include "DesktopSpace.h"
#include "QtNative.h"

// Applies a control's place, parent, visibility, font and background to the Qt widget that
// WidgetOf finds for it. The functions told of a change take no new value but read it from the
// control, so the control must be updated before they are called.
void DestroyNative(TControl::TNative* Native) { delete Native; }

TBounds ControlBounds(const TControl& Control) {
  const QRect Geometry = WidgetOf(&Control)->geometry();
  return {Geometry.x(), Geometry.y(), Geometry.width(), Geometry.height()};
}

void SetControlBounds(TControl& Control, const TBounds& Bounds) {
  WidgetOf(&Control)->setGeometry(Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height);
}

// The point passes through device pixels and becomes a whole widget pixel only at the end.
TPoint ScreenToControl(const TControl& Control, TPoint Point) {
  return PixelAt(WidgetFromDevice(*WidgetOf(&Control), DeviceFromPointer(Point)));
}

void InvalidateControl(TControl& Control) { WidgetOf(&Control)->update(); }

// Qt hides a widget that changes parents; the control keeps its place and
// its visibility.
void ControlParentChanged(TControl& Control) {
  QWidget* Widget = WidgetOf(&Control);
  const QPoint Position = Widget->pos();
  Widget->setParent(Control.Parent() ? WidgetOf(Control.Parent()) : nullptr);
  Widget->move(Position);
  Widget->setVisible(Control.Visible());
}

void ControlVisibilityChanged(TControl& Control) {
  WidgetOf(&Control)->setVisible(Control.Visible());
}

// An empty name or a size that is not positive keeps the widget's present family or size.
void ControlFontChanged(TControl& Control) {
  QWidget* Widget = WidgetOf(&Control);
  const TFont& Wanted = *Control.Font();
  QFont Font = Widget->font();
  if (!Wanted.Name().IsEmpty()) Font.setFamily(ToQString(Wanted.Name()));
  if (Wanted.Size() > 0) Font.setPointSize(Wanted.Size());
  Widget->setFont(Font);
}

void FillBackground(const TControl& Control, QPainter& Painter) {
  Painter.fillRect(WidgetOf(&Control)->rect(), ColorToQColor(Control.Color()));
}
