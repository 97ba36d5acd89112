// SPDX-License-Identifier: MIT
#include "Controls.h"

#include <QPainter>

void TFont::SetColor(TColor NewColor) {
  if (NewColor == Value) return;
  Value = NewColor;
  Owner.update();
}

TControl::TControl(QWidget* Parent) : QWidget(Parent) {
  if (Parent) setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void TControl::SetVisible(bool Value) {
  if (Value != Visible()) setVisible(Value);
}

TControl* TControl::Parent() const { return qobject_cast<TControl*>(parentWidget()); }

void TControl::SetParent(TControl* NewParent) {
  if (NewParent == Parent()) return;
  const QPoint Position = pos();
  const bool WasVisible = Visible();
  setParent(NewParent);
  move(Position);
  setVisible(WasVisible);
}

void TControl::SetColor(TColor Value) {
  if (Value == ColorValue) return;
  ColorValue = Value;
  update();
}

TPoint TControl::ScreenToClient(TPoint Point) const {
  const QPoint Client = mapFromGlobal(QPoint(Point.X, Point.Y));
  return {Client.x(), Client.y()};
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  emit OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  emit OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) { emit OnMouseMove(this, Shift, X, Y); }

void TControl::FillBackground(QPainter& Painter) {
  Painter.fillRect(rect(), ColorToQColor(ColorValue));
}
