// SPDX-License-Identifier: MIT
#include "QtNative.h"

// Carries out a control's geometry, parent, visibility, font and repaint requests on the Qt widget
// that WidgetOf finds for it. Place and size are read back from that widget rather than kept here,
// so the getters also reflect what Qt itself has changed.
void DestroyNative(TControl::TNative* Native) { delete Native; }

int TControl::Left() const { return WidgetOf(this)->x(); }
int TControl::Top() const { return WidgetOf(this)->y(); }
int TControl::Width() const { return WidgetOf(this)->width(); }
int TControl::Height() const { return WidgetOf(this)->height(); }

void TControl::SetBounds(int NewLeft, int NewTop, int NewWidth, int NewHeight) {
  WidgetOf(this)->setGeometry(NewLeft, NewTop, NewWidth, NewHeight);
}

TPoint TControl::ScreenToClient(TPoint Point) const {
  const QPoint Client = WidgetOf(this)->mapFromGlobal(QPoint(Point.X, Point.Y));
  return {Client.x(), Client.y()};
}

void TControl::Invalidate() { WidgetOf(this)->update(); }

// Qt hides a widget that changes parents; the control keeps its place and
// its visibility.
void TControl::NativeSetParent(TControl* NewParent) {
  QWidget* Widget = WidgetOf(this);
  // Read before setParent, which also moves the widget to the new parent's origin.
  const QPoint Position = Widget->pos();
  Widget->setParent(NewParent ? WidgetOf(NewParent) : nullptr);
  Widget->move(Position);
  Widget->setVisible(VisibleValue);
}

void TControl::NativeSetVisible(bool Value) { WidgetOf(this)->setVisible(Value); }

void TControl::NativeFontChanged() {
  // Starts from the widget's present font, so an empty name or a size of 0 leaves that part as it
  // was.
  QFont Font = WidgetOf(this)->font();
  if (!FontValue.Name().IsEmpty()) Font.setFamily(ToQString(FontValue.Name()));
  if (FontValue.Size() > 0) Font.setPointSize(FontValue.Size());
  WidgetOf(this)->setFont(Font);
}

void FillBackground(const TControl& Control, QPainter& Painter) {
  Painter.fillRect(WidgetOf(&Control)->rect(), ColorToQColor(Control.Color()));
}
