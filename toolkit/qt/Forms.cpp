// SPDX-License-Identifier: MIT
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
#include <cmath>

namespace {

// The program knows three buttons; the others (a mouse's side buttons, for
// one) press nothing, or they would click the Exit button as the left does.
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
  Owner.ApplySizeLimits();
}

void TSizeConstraints::SetMinHeight(int Value) {
  MinHeightValue = Value;
  Owner.ApplySizeLimits();
}

TForm::TForm(QWidget* Parent) : TControl(Parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

TForm::~TForm() = default;

namespace {

// A hair below a whole pixel still counts as that pixel, so that a frame
// which divides evenly by the scale never rounds the wrong way.
constexpr qreal Slack = 1e-6;

int RoundDown(qreal Value) { return static_cast<int>(std::floor(Value + Slack)); }
int RoundUp(qreal Value) { return static_cast<int>(std::ceil(Value - Slack)); }

bool WithinOnePixel(int A, int B) { return std::abs(A - B) <= 1; }

} // namespace

QRect TForm::OuterGeometry() const {
  const QRect Client = geometry();
  return QRect(RoundDown(Client.x() - Frame.left()), RoundDown(Client.y() - Frame.top()),
               RoundDown(Client.width() + Frame.left() + Frame.right()),
               RoundDown(Client.height() + Frame.top() + Frame.bottom()));
}

void TForm::SetLeft(int Value) { SetOuterGeometry(OuterGeometry().translated(Value - Left(), 0)); }

void TForm::SetTop(int Value) { SetOuterGeometry(OuterGeometry().translated(0, Value - Top())); }

void TForm::SetWidth(int Value) {
  QRect Outer = OuterGeometry();
  Outer.setWidth(Value);
  SetOuterGeometry(Outer);
}

void TForm::SetHeight(int Value) {
  QRect Outer = OuterGeometry();
  Outer.setHeight(Value);
  SetOuterGeometry(Outer);
}

void TForm::SetClientWidth(int Value) { SetWidth(RoundDown(Value + Frame.left() + Frame.right())); }

void TForm::SetClientHeight(int Value) {
  SetHeight(RoundDown(Value + Frame.top() + Frame.bottom()));
}

void TForm::SetOuterGeometry(const QRect& Outer) {
  AskedOuter = Outer;
  setGeometry(ClientFor(Outer));
  AskedClient = geometry();
}

QRect TForm::ClientFor(const QRect& Outer) const {
  return QRect(RoundUp(Outer.x() + Frame.left()), RoundUp(Outer.y() + Frame.top()),
               RoundUp(Outer.width() - Frame.left() - Frame.right()),
               RoundUp(Outer.height() - Frame.top() - Frame.bottom()));
}

void TForm::setBorderIcons(TBorderIcons Icons) {
  // The window manager keeps its close action (a key, a taskbar, the window
  // menu): the request has to reach the program so it can be refused.
  if (Icons == 0)
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
}

// The window is never larger than the whole desktop inside its frame: a
// bigger one would only cost memory and time to paint, and the program's
// own platform never let a window grow past that either.
void TForm::ApplySizeLimits() {
  setMinimumSize(std::max(0, RoundUp(ConstraintsValue.MinWidth() - Frame.left() - Frame.right())),
                 std::max(0, RoundUp(ConstraintsValue.MinHeight() - Frame.top() - Frame.bottom())));
  setMaximumSize(std::max(minimumWidth(), Screen->DesktopWidth()),
                 std::max(minimumHeight(), Screen->DesktopHeight()));
}

// The window manager announces its frame in device pixels where it can; Qt's
// own reading is in whole logical pixels, which is all some managers give.
QMarginsF TForm::CurrentFrame() const {
  if (FrameWatch) {
    if (const std::optional<QMargins> Extents = FrameWatch->Extents())
      return QMarginsF(*Extents) / devicePixelRatioF();
  }
  return QMarginsF(windowHandle()->frameMargins());
}

void TForm::FollowFrame() {
  if (!windowHandle()) return;
  const QMarginsF Now = CurrentFrame();
  if (Now == Frame) return;
  Frame = Now;
  ApplySizeLimits();
  if (!AskedOuter) return;
  // A size or place that differs from the one asked for is the window
  // manager's choice (a tile, its own placement, or the asked place already
  // corrected for the frame), and stays.
  const QRect Current = geometry();
  const bool SizeAsAsked = WithinOnePixel(Current.width(), AskedClient.width()) &&
                           WithinOnePixel(Current.height(), AskedClient.height());
  const bool PlaceAsAsked =
      WithinOnePixel(Current.x(), AskedClient.x()) && WithinOnePixel(Current.y(), AskedClient.y());
  if (!SizeAsAsked && !PlaceAsAsked) {
    AskedOuter.reset();
    return;
  }
  const QRect Fitted = ClientFor(*AskedOuter);
  setGeometry(QRect(PlaceAsAsked ? Fitted.topLeft() : Current.topLeft(),
                    SizeAsAsked ? Fitted.size() : Current.size()));
  AskedClient = geometry();
}

void TForm::Show() {
  if (!ShownBefore && PositionValue == poDesktopCenter) {
    SetOuterGeometry(QRect(std::max(0, (Screen->DesktopWidth() - Width()) / 2),
                           std::max(0, (Screen->DesktopHeight() - Height()) / 2), Width(),
                           Height()));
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

// Some window managers, and the X server without one, apply a resize that
// another program asks for without looking at the size limits; the window
// takes its limits back at once, and the handlers never see it outside them.
void TForm::resizeEvent(QResizeEvent*) {
  const QSize Allowed = size().expandedTo(minimumSize()).boundedTo(maximumSize());
  if (Allowed != size()) {
    resize(Allowed);
    return;
  }
  emit OnResize(this);
}

void TForm::RouteMouse(QMouseEvent* Event) {
  const QPoint Point = Event->position().toPoint();
  const QPoint Global = Event->globalPosition().toPoint();
  Mouse->NoteSeen({Global.x(), Global.y()});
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
    if (const std::optional<TMouseButton> Button = ButtonOf(Event))
      Target->MouseDown(*Button, Shift, Local.x(), Local.y());
    break;
  case QEvent::MouseButtonRelease:
    if (Left) Captured = nullptr;
    if (const std::optional<TMouseButton> Button = ButtonOf(Event))
      Target->MouseUp(*Button, Shift, Local.x(), Local.y());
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
