// SPDX-License-Identifier: MIT
#include "FormWidget.h"

#include "DesktopSpace.h"
#include "Inbound.h"
#include "QtKeys.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

namespace {

std::optional<TMouseButton> ButtonOf(const QMouseEvent* Event) {
  switch (Event->button()) {
  case Qt::LeftButton:
    return mbLeft;
  case Qt::RightButton:
    return mbRight;
  case Qt::MiddleButton:
    return mbMiddle;
  default:
    return std::nullopt;
  }
}

TMouseInput InputOf(const QWidget& Widget, const QMouseEvent* Event) {
  TMouseInput Input;
  switch (Event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick:
    Input.Kind = TMouseInput::Press;
    break;
  case QEvent::MouseButtonRelease:
    Input.Kind = TMouseInput::Release;
    break;
  default:
    Input.Kind = TMouseInput::Move;
    break;
  }
  if (Input.Kind != TMouseInput::Move) Input.Button = ButtonOf(Event);
  Input.Shift = ShiftStateOf(HeldOf(Event->modifiers(), Event->buttons()),
                             Event->type() == QEvent::MouseButtonDblClick);
  const QPoint Client = Event->position().toPoint();
  Input.Client = {Client.x(), Client.y()};
  Input.OnScreen = ProgramFromDevice(DeviceFromWidget(Widget, Event->position()));
  return Input;
}

} // namespace

// Close requests are taken at the native window, before Qt's own handling,
// which would treat a request arriving during another one as granted.
bool TFormWidget::eventFilter(QObject* Watched, QEvent* Event) {
  if (!Attached || Watched != windowHandle() || Event->type() != QEvent::Close)
    return QWidget::eventFilter(Watched, Event);
  Event->setAccepted(ReportCloseRequest(Form));
  return true;
}

void TFormWidget::closeEvent(QCloseEvent* Event) { Event->setAccepted(ReportCloseRequest(Form)); }

void TFormWidget::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  FillBackground(Form, Painter);
}

// Some window managers, and the X server without one, apply a resize that
// another program asks for without looking at the size limits; the window
// takes its limits back at once, and the handlers never see it outside them.
void TFormWidget::resizeEvent(QResizeEvent*) {
  const QSize Allowed = size().expandedTo(minimumSize()).boundedTo(maximumSize());
  if (Allowed != size()) {
    resize(Allowed);
    return;
  }
  ReportResized(Form);
}

bool TFormWidget::event(QEvent* Event) {
  if (!Attached) return QWidget::event(Event);
  switch (Event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseMove:
    ReportMouse(Form, InputOf(*this, static_cast<QMouseEvent*>(Event)));
    return true;
  case QEvent::KeyPress: {
    auto* KeyEvent = static_cast<QKeyEvent*>(Event);
    ReportKeyDown(Form, VirtualKeyOf(KeyEvent), ShiftOfKey(KeyEvent));
    return true;
  }
  case QEvent::Move:
  case QEvent::Show:
  case QEvent::WindowStateChange:
  case QEvent::Resize:
    FollowFrame();
    break;
  default:
    break;
  }
  return QWidget::event(Event);
}
