// SPDX-License-Identifier: MIT
#include "Button.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

namespace {

Qt::MouseButton QtButton(TMouseButton Button) {
  switch (Button) {
  case mbLeft:
    return Qt::LeftButton;
  case mbRight:
    return Qt::RightButton;
  case mbMiddle:
    return Qt::MiddleButton;
  }
  return Qt::NoButton;
}

} // namespace

TButton::TButton(QWidget* Parent) : TControl(Parent), Face(new QPushButton(this)) {
  Face->setFocusPolicy(Qt::NoFocus);
  Face->setAttribute(Qt::WA_TransparentForMouseEvents);
  // What the Qt button ignores (a right press, say) ends there: passed on to
  // the form, it would be routed to this button again, and so on forever.
  Face->setAttribute(Qt::WA_NoMousePropagation);
  connect(Face, &QPushButton::clicked, this, [this] { emit OnClick(this); });
}

void TButton::setCaption(const QString& Value) { Face->setText(Value); }

void TButton::resizeEvent(QResizeEvent*) { Face->setGeometry(rect()); }

void TButton::MouseDown(TMouseButton Button, TShiftState, int X, int Y) {
  Held |= QtButton(Button);
  Forward(QEvent::MouseButtonPress, QtButton(Button), Held, X, Y);
}

void TButton::MouseUp(TMouseButton Button, TShiftState, int X, int Y) {
  Held &= ~QtButton(Button);
  Forward(QEvent::MouseButtonRelease, QtButton(Button), Held, X, Y);
}

void TButton::MouseMove(TShiftState, int X, int Y) {
  Forward(QEvent::MouseMove, Qt::NoButton, Held, X, Y);
}

void TButton::Forward(QEvent::Type Type, Qt::MouseButton Button, Qt::MouseButtons Buttons, int X,
                      int Y) {
  const QPointF Local(X, Y);
  QMouseEvent Event(Type, Local, Local, mapToGlobal(Local), Button, Buttons, Qt::NoModifier);
  QApplication::sendEvent(Face, &Event);
}
