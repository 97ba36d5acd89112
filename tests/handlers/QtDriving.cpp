// SPDX-License-Identifier: MIT
// The main window driven through Qt's offscreen platform.
#include "FormDriving.h"

#include "QtNative.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

namespace {

Qt::MouseButton QtButton(TDrivenButton Button) {
  switch (Button) {
  case TDrivenButton::None:
    break;
  case TDrivenButton::Left:
    return Qt::LeftButton;
  case TDrivenButton::Right:
    return Qt::RightButton;
  case TDrivenButton::Middle:
    return Qt::MiddleButton;
  case TDrivenButton::Back:
    return Qt::BackButton;
  case TDrivenButton::Forward:
    return Qt::ForwardButton;
  }
  return Qt::NoButton;
}

QWidget* Window() { return WidgetOf(FormMain); }

Qt::KeyboardModifiers QtModifiers(TShiftState Shift) {
  Qt::KeyboardModifiers Modifiers;
  if (Shift.Contains(ssShift)) Modifiers |= Qt::ShiftModifier;
  if (Shift.Contains(ssCtrl)) Modifiers |= Qt::ControlModifier;
  if (Shift.Contains(ssAlt)) Modifiers |= Qt::AltModifier;
  return Modifiers;
}

Qt::Key QtKey(const TKeyPress& Press) {
  if ((Press.Key >= 'A' && Press.Key <= 'Z') || (Press.Key >= '0' && Press.Key <= '9'))
    return static_cast<Qt::Key>(Press.Key);
  if (Press.Key >= 112 && Press.Key < 112 + 24)
    return static_cast<Qt::Key>(Qt::Key_F1 + Press.Key - 112);
  switch (Press.Key) {
  case VK_RETURN:
    return Press.Keypad ? Qt::Key_Enter : Qt::Key_Return;
  case VK_ESCAPE:
    return Qt::Key_Escape;
  case VK_UP:
    return Qt::Key_Up;
  case VK_DOWN:
    return Qt::Key_Down;
  case KeyAlt:
    return Qt::Key_Alt;
  default:
    return Qt::Key_unknown;
  }
}

} // namespace

// Straight to the window's widget, as Qt hands it the window system's input:
// what the buttons held are is the event's alone.
void SendMouse(TMouseInput::TKind Kind, TPoint At, TDrivenButton Button, TDrivenButton Held) {
  static constexpr QEvent::Type Types[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                           QEvent::MouseMove};
  const QPoint Local(At.X, At.Y);
  QMouseEvent Event(Types[Kind], Local, Window()->mapToGlobal(Local),
                    Kind == TMouseInput::Move ? Qt::NoButton : QtButton(Button), QtButton(Held),
                    Qt::NoModifier);
  QApplication::sendEvent(Window(), &Event);
}

void PressLeftThroughTheSystem(TPoint At) {
  QTest::mousePress(Window()->windowHandle(), Qt::LeftButton, {}, QPoint(At.X, At.Y));
}

void ReleaseLeftThroughTheSystem(TPoint At) {
  QTest::mouseRelease(Window()->windowHandle(), Qt::LeftButton, {}, QPoint(At.X, At.Y));
}

void SendDoubleClick(TPoint At) {
  QTest::mouseDClick(Window()->windowHandle(), Qt::LeftButton, {}, QPoint(At.X, At.Y));
}

void SendKey(const TKeyPress& Press) {
  Qt::KeyboardModifiers Modifiers = QtModifiers(Press.Held);
  if (Press.Keypad) Modifiers |= Qt::KeypadModifier;
  QTest::simulateEvent(Window()->windowHandle(), true, QtKey(Press), Modifiers, QString(),
                       Press.AutoRepeat);
}

void PutPointer(TPoint OnScreen) { QCursor::setPos(OnScreen.X, OnScreen.Y); }

bool WaitUntilShown() { return QTest::qWaitForWindowExposed(Window()); }

bool WaitUntil(const std::function<bool()>& Condition) { return QTest::qWaitFor(Condition, 5000); }
