#include "Forms.h"

#include "Application.h"
#include "FrameWatch.h"
#include "Keys.h"
#include "Screen.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace {

TMouseButton ButtonOf(const QMouseEvent* Event) {
  switch (Event->button()) {
  case Qt::RightButton:
    return mbRight;
  case Qt::MiddleButton:
    return mbMiddle;
  default:
    return mbLeft;
  }
}

TShiftState ShiftOfMouse(const QMouseEvent* Event) {
  TShiftState Shift = ShiftOfModifiers(Event->modifiers());
  const Qt::MouseButtons Buttons = Event->buttons();
  if (Buttons & Qt::LeftButton) Shift = Shift | ssLeft;
  if (Buttons & Qt::RightButton) Shift = Shift | ssRight;
  if (Buttons & Qt::MiddleButton) Shift = Shift | ssMiddle;
  if (Event->type() == QEvent::MouseButtonDblClick) Shift = Shift | ssDouble;
  return Shift;
}

// Later siblings lie above earlier ones, so the search runs from the top down.
TControl* TopmostControlAt(const QWidget* Container, QPoint Point) {
  const QObjectList& Children = Container->children();
  for (auto Child = Children.rbegin(); Child != Children.rend(); ++Child) {
    auto* Control = qobject_cast<TControl*>(*Child);
    if (!Control || Control->isHidden() || !Control->geometry().contains(Point)) continue;
    TControl* Inner = TopmostControlAt(Control, Point - Control->pos());
    return Inner ? Inner : Control;
  }
  return nullptr;
}

} // namespace

void TSizeConstraints::SetMinWidth(int Value) {
  MinWidthValue = Value;
  Owner.ApplyMinimumSize();
}

void TSizeConstraints::SetMinHeight(int Value) {
  MinHeightValue = Value;
  Owner.ApplyMinimumSize();
}

TForm::TForm(QWidget* Parent) : TControl(Parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

TForm::~TForm() = default;

void TForm::SetWidth(int Value) {
  resize(Value - Frame.left() - Frame.right(), height());
  SizeSetByCode = true;
}

void TForm::SetHeight(int Value) {
  resize(width(), Value - Frame.top() - Frame.bottom());
  SizeSetByCode = true;
}

void TForm::setBorderIcons(TBorderIcons Icons) {
  if (Icons == 0) setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void TForm::ApplyMinimumSize() {
  setMinimumSize(std::max(0, ConstraintsValue.MinWidth() - Frame.left() - Frame.right()),
                 std::max(0, ConstraintsValue.MinHeight() - Frame.top() - Frame.bottom()));
}

void TForm::FollowFrame() {
  const QWindow* Native = windowHandle();
  if (!Native) return;
  const QMargins Now = Native->frameMargins();
  if (Now == Frame) return;
  const QSize Outer(Width(), Height());
  Frame = Now;
  ApplyMinimumSize();
  if (SizeSetByCode) {
    SizeSetByCode = false;
    resize(Outer.width() - Frame.left() - Frame.right(),
           Outer.height() - Frame.top() - Frame.bottom());
  }
}

void TForm::Show() {
  if (!ShownBefore && PositionValue == poDesktopCenter) {
    move(std::max(0, (Screen->DesktopWidth() - Width()) / 2),
         std::max(0, (Screen->DesktopHeight() - Height()) / 2));
  }
  show();
  if (!ShownBefore) {
    GuardCloseRequests();
    FrameWatch = std::make_unique<TFrameWatch>(*this);
  }
  ShownBefore = true;
  activateWindow();
  WaitUntilExposed();
}

// The window manager maps the window in its own time; a run that ends after
// one pass of the loop must still have shown its window for a moment.
void TForm::WaitUntilExposed() {
  constexpr int Patience = 1000;
  constexpr int CheckInterval = 10;
  QEventLoop Loop;
  QElapsedTimer Clock;
  QTimer Check;
  connect(&Check, &QTimer::timeout, &Loop, [&] {
    if (windowHandle()->isExposed() || Clock.hasExpired(Patience)) Loop.quit();
  });
  Clock.start();
  Check.start(CheckInterval);
  Loop.exec();
}

void TForm::DoCreate() { emit OnCreate(this); }

void TForm::GuardCloseRequests() { windowHandle()->installEventFilter(this); }

bool TForm::QueryClose() {
  bool CanClose = true;
  emit OnCloseQuery(this, CanClose);
  return CanClose;
}

// Close requests are taken at the native window, before Qt's own handling,
// which would treat a request arriving during another one as granted.
bool TForm::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched != windowHandle() || Event->type() != QEvent::Close)
    return TControl::eventFilter(Watched, Event);
  if (QueryClose()) {
    Event->accept();
    hide();
    if (Application->MainForm() == this) Application->Terminate();
  } else {
    Event->ignore();
  }
  return true;
}

void TForm::closeEvent(QCloseEvent* Event) {
  Event->setAccepted(QueryClose());
  if (Event->isAccepted() && Application->MainForm() == this) Application->Terminate();
}

void TForm::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  FillBackground(Painter);
}

void TForm::resizeEvent(QResizeEvent*) { emit OnResize(this); }

void TForm::RouteMouse(QMouseEvent* Event) {
  const QPoint Point = Event->position().toPoint();
  const bool Inside = rect().contains(Point);
  const bool Left = Event->button() == Qt::LeftButton;
  const bool LeftPress = Left && (Event->type() == QEvent::MouseButtonPress ||
                                  Event->type() == QEvent::MouseButtonDblClick);
  const bool LeftRelease = Left && Event->type() == QEvent::MouseButtonRelease;
  const bool LeftHeld = Event->buttons() & Qt::LeftButton;
  // A capture belongs to the left button held since its press. One whose
  // release went elsewhere (to a message box, say) is dropped at the next
  // left press or the next event without that button held.
  if (LeftPress || (!LeftHeld && !LeftRelease)) Captured = nullptr;
  TControl* Target = Captured;
  if (!Target && Inside) {
    TControl* Under = TopmostControlAt(this, Point);
    Target = Under ? Under : this;
  }
  if (!Target) return;

  const QPoint Local = Target->mapFrom(this, Point);
  const TShiftState Shift = ShiftOfMouse(Event);
  switch (Event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick:
    if (Left) Captured = Target;
    Target->MouseDown(ButtonOf(Event), Shift, Local.x(), Local.y());
    break;
  case QEvent::MouseButtonRelease:
    if (Left) Captured = nullptr;
    Target->MouseUp(ButtonOf(Event), Shift, Local.x(), Local.y());
    break;
  default:
    Target->MouseMove(Shift, Local.x(), Local.y());
    break;
  }
}

bool TForm::event(QEvent* Event) {
  switch (Event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseMove:
    RouteMouse(static_cast<QMouseEvent*>(Event));
    return true;
  case QEvent::KeyPress: {
    auto* KeyEvent = static_cast<QKeyEvent*>(Event);
    Word Key = VirtualKeyOf(KeyEvent);
    emit OnKeyDown(this, Key, ShiftOfKey(KeyEvent));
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
  return TControl::event(Event);
}
