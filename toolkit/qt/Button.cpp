// SPDX-License-Identifier: MIT
#include "Button.h"

#include "ControlWidget.h"
#include "QtNative.h"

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

// The routed presses and releases drive a Qt push button inside, which
// draws itself in the desktop's style and clicks as Qt buttons do.
class TButtonWidget : public TControlWidget {
public:
  explicit TButtonWidget(TButton& Button) : Face(new QPushButton(this)) {
    Face->setFocusPolicy(Qt::NoFocus);
    Face->setAttribute(Qt::WA_TransparentForMouseEvents);
    // What the Qt button ignores (a right press, say) ends there: passed on
    // to the form, it would be routed to this button again, and so on forever.
    Face->setAttribute(Qt::WA_NoMousePropagation);
    QObject::connect(Face, &QPushButton::clicked, Face, [&Button] { Button.OnClick(&Button); });
  }

  void Forward(QEvent::Type Type, Qt::MouseButton Button, int X, int Y) {
    const QPointF Local(X, Y);
    QMouseEvent Event(Type, Local, Local, mapToGlobal(Local), Button, Held, Qt::NoModifier);
    QApplication::sendEvent(Face, &Event);
  }

  QPushButton* Face;
  Qt::MouseButtons Held;

protected:
  void resizeEvent(QResizeEvent*) override { Face->setGeometry(rect()); }
};

TButtonWidget& WidgetOf(TButton* Button) {
  return *static_cast<TButtonWidget*>(::WidgetOf(Button));
}

} // namespace

TButton::TButton(TComponent* Owner) : TControl(Owner, NativeFor(new TButtonWidget(*this))) {}

void TButton::SetCaption(const AnsiString& Value) {
  CaptionValue = Value;
  WidgetOf(this).Face->setText(ToQString(Value));
}

void TButton::MouseDown(TMouseButton Button, TShiftState, int X, int Y) {
  TButtonWidget& Widget = WidgetOf(this);
  Widget.Held |= QtButton(Button);
  Widget.Forward(QEvent::MouseButtonPress, QtButton(Button), X, Y);
}

void TButton::MouseUp(TMouseButton Button, TShiftState, int X, int Y) {
  TButtonWidget& Widget = WidgetOf(this);
  Widget.Held &= ~QtButton(Button);
  Widget.Forward(QEvent::MouseButtonRelease, QtButton(Button), X, Y);
}

void TButton::MouseMove(TShiftState, int X, int Y) {
  WidgetOf(this).Forward(QEvent::MouseMove, Qt::NoButton, X, Y);
}
