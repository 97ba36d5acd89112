// SPDX-License-Identifier: MIT
#include "FormPort.h"

#include "DesktopSpace.h"
#include "FrameWatch.h"
#include "Inbound.h"
#include "QtKeys.h"
#include "QtNative.h"
#include "StackingWatch.h"
#include "XpmReader.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <utility>

namespace {

// A hair below a whole pixel still counts as that pixel, so that a frame
// which divides evenly by the scale never rounds the wrong way.
constexpr qreal Slack = 1e-6;

int RoundDown(qreal Value) { return static_cast<int>(std::floor(Value + Slack)); }
int RoundUp(qreal Value) { return static_cast<int>(std::ceil(Value - Slack)); }

bool WithinOnePixel(int A, int B) { return std::abs(A - B) <= 1; }

bool BetweenWithinOnePixel(int Value, int From, int To) {
  return std::min(From, To) - 1 <= Value && Value <= std::max(From, To) + 1;
}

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

// The top-level widget of a form: it takes the window's input and close
// requests for the form, and keeps its measures outer.
class TFormWidget : public QWidget {
public:
  explicit TFormWidget(TForm& Form) : Form(Form) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
  }

  // The frame the window manager draws, in logical pixels.
  QMarginsF Frame;
  // What the program last asked for, outer, and the client rectangle that
  // fitted it, as long as the window manager has not overridden it.
  std::optional<QRect> AskedOuter;
  QRect AskedClient;
  bool ShownBefore = false;
  std::unique_ptr<TFrameWatch> FrameWatch;
  // The resource of the window's icon. Decoding it and handing it to the
  // window system waits until the window is on the screen, since nothing on
  // the way there needs it.
  const char* IconName = nullptr;
  void ShowIcon();
  // Whether the form is there to take the input and close requests.
  bool Attached = false;

  QRect OuterGeometry() const { return OuterFor(geometry()); }
  QRect OuterFor(const QRect& Client) const;
  void SetOuterGeometry(const QRect& Outer);
  void SetOuterSize(std::optional<int> Width, std::optional<int> Height);
  QRect ClientFor(const QRect& Outer) const;
  QMarginsF CurrentFrame() const;
  void FollowFrame();
  void FollowScreen();
  void FollowDesktop();
  void TakeMonitorUnderMiddle();
  void WaitUntilExposed();
  // Lets the window manager's close requests reach OnCloseQuery and nothing
  // else; called once the native window exists.
  void GuardCloseRequests() { windowHandle()->installEventFilter(this); }

protected:
  bool event(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void closeEvent(QCloseEvent* Event) override;

private:
  TForm& Form;
};

TFormWidget& WidgetOf(const TForm* Form) { return *static_cast<TFormWidget*>(::WidgetOf(Form)); }

} // namespace

TNativePtr<TControl::TNative> NewFormNative(TForm& Form) {
  return NativeFor(new TFormWidget(Form));
}

void AttachFormWindow(TForm& Form) { WidgetOf(&Form).Attached = true; }

void DetachFormWindow(TForm& Form) { WidgetOf(&Form).Attached = false; }

QRect TFormWidget::OuterFor(const QRect& Client) const {
  return QRect(RoundDown(Client.x() - Frame.left()), RoundDown(Client.y() - Frame.top()),
               RoundDown(Client.width() + Frame.left() + Frame.right()),
               RoundDown(Client.height() + Frame.top() + Frame.bottom()));
}

void TFormWidget::SetOuterSize(std::optional<int> Width, std::optional<int> Height) {
  QRect Outer = OuterGeometry();
  Outer.setSize(QSize(Width.value_or(Outer.width()), Height.value_or(Outer.height())));
  SetOuterGeometry(Outer);
}

void TFormWidget::SetOuterGeometry(const QRect& Outer) {
  AskedOuter = Outer;
  setGeometry(ClientFor(Outer));
  AskedClient = geometry();
}

QRect TFormWidget::ClientFor(const QRect& Outer) const {
  return QRect(RoundUp(Outer.x() + Frame.left()), RoundUp(Outer.y() + Frame.top()),
               RoundUp(Outer.width() - Frame.left() - Frame.right()),
               RoundUp(Outer.height() - Frame.top() - Frame.bottom()));
}

// The window's outer rectangle is in Qt's pixels of the monitor it is on;
// the program counts from the primary monitor's corner in pixels of the
// primary's scale.
qreal ProgramPixelsPerPixel(const QWidget& Widget) {
  return DevicePixelsPerPixel(Widget) / DesktopScale();
}

TBounds FormOuterBounds(const TForm& Form) {
  const TFormWidget& Widget = WidgetOf(&Form);
  const QRect Outer = Widget.OuterGeometry();
  const TPoint Corner = ProgramFromDevice(
      DeviceFromWidget(Widget, QPointF(Outer.topLeft() - Widget.geometry().topLeft())));
  const qreal Ratio = ProgramPixelsPerPixel(Widget);
  return {Corner.X, Corner.Y, RoundDown(Outer.width() * Ratio), RoundDown(Outer.height() * Ratio)};
}

// The window goes onto the monitor under the middle of its new place, in
// that monitor's pixels: Qt draws it at that monitor's scale. Qt then picks
// the monitor again from those pixels, by the middle of the client area,
// which a rounding may move across a seam; Qt would read the place in the
// other monitor's pixels. So the window goes onto the nearest monitor that Qt
// keeps it on.
struct TPlacement {
  QScreen* Screen;
  QRect Outer;
};

TPlacement PlacementFor(const TFormWidget& Widget, const TBounds& Bounds) {
  const QPointF Corner = DeviceFromProgram({Bounds.Left, Bounds.Top});
  const QSizeF Size = QSizeF(Bounds.Width, Bounds.Height) * DesktopScale();
  const auto OuterOn = [&](const QScreen* Screen) {
    const QPointF Place = Screen ? QtFromDevice(Corner, *Screen) : Corner;
    const QSizeF Extent = Screen ? Size / DevicePixelsPerPixel(*Screen) : Size;
    return QRect(RoundDown(Place.x()), RoundDown(Place.y()), RoundDown(Extent.width()),
                 RoundDown(Extent.height()));
  };
  const QList<QScreen*> Nearest =
      ScreensNearestFirst(Corner + QPointF(Size.width(), Size.height()) / 2);
  for (QScreen* Screen : Nearest) {
    const QRect Outer = OuterOn(Screen);
    if (ScreenQtChoosesFor(Widget.ClientFor(Outer), ScreenOf(Widget)) == Screen)
      return {Screen, Outer};
  }
  return {Nearest.value(0), OuterOn(Nearest.value(0))};
}

// Qt moves a window onto another monitor only when its geometry changes,
// which it need not where both monitors have the same scale.
void Place(TFormWidget& Widget, const TPlacement& Placement) {
  QWindow* Native = Widget.windowHandle();
  if (Native && Placement.Screen && Placement.Screen != Native->screen())
    Native->setScreen(Placement.Screen);
  Widget.SetOuterGeometry(Placement.Outer);
}

void SetProgramBounds(TFormWidget& Widget, const TBounds& Bounds) {
  Place(Widget, PlacementFor(Widget, Bounds));
}

// An outer rectangle in the pixels of the monitor the window is on, in the
// program's.
TBounds ProgramBounds(const QWidget& Widget, const QRect& Outer) {
  const QScreen* Screen = ScreenOf(Widget);
  const QPointF Corner(Outer.topLeft());
  const TPoint Place = ProgramFromDevice(Screen ? DeviceFromQt(Corner, *Screen) : Corner);
  const qreal Ratio = ProgramPixelsPerPixel(Widget);
  return {Place.X, Place.Y, RoundDown(Outer.width() * Ratio), RoundDown(Outer.height() * Ratio)};
}

void MoveForm(TForm& Form, std::optional<int> Left, std::optional<int> Top) {
  TBounds Bounds = FormOuterBounds(Form);
  Bounds.Left = Left.value_or(Bounds.Left);
  Bounds.Top = Top.value_or(Bounds.Top);
  SetProgramBounds(WidgetOf(&Form), Bounds);
}

void ResizeForm(TForm& Form, std::optional<int> Width, std::optional<int> Height) {
  TBounds Bounds = FormOuterBounds(Form);
  Bounds.Width = Width.value_or(Bounds.Width);
  Bounds.Height = Height.value_or(Bounds.Height);
  SetProgramBounds(WidgetOf(&Form), Bounds);
}

TSize FormClientSize(const TForm& Form) {
  const TFormWidget& Widget = WidgetOf(&Form);
  return {Widget.width(), Widget.height()};
}

void ResizeFormClient(TForm& Form, std::optional<int> Width, std::optional<int> Height) {
  TFormWidget& Widget = WidgetOf(&Form);
  const QMarginsF& Frame = Widget.Frame;
  const auto Outer = [](std::optional<int> Client, qreal Frame) -> std::optional<int> {
    if (!Client) return std::nullopt;
    return RoundDown(*Client + Frame);
  };
  Widget.SetOuterSize(Outer(Width, Frame.left() + Frame.right()),
                      Outer(Height, Frame.top() + Frame.bottom()));
}

void SetFormTitle(TForm& Form, const AnsiString& Title) {
  WidgetOf(&Form).setWindowTitle(ToQString(Title));
}

void SetFormIcon(TForm& Form, const char* ResourceName) {
  TFormWidget& Widget = WidgetOf(&Form);
  Widget.IconName = ResourceName;
  if (Widget.ShownBefore) Widget.ShowIcon();
}

void TFormWidget::ShowIcon() {
  if (!IconName) return;
  setWindowIcon(ReadXpm(QStringLiteral(":/icons/%1.xpm").arg(QLatin1String(IconName))));
}

void SetFormBorderIcons(TForm& Form, TBorderIcons Icons) {
  // The window manager keeps its close action (a key, a taskbar, the window
  // menu): the request has to reach the program so it can be refused.
  if (Icons == 0)
    WidgetOf(&Form).setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowCloseButtonHint);
}

void ApplyFormSizeLimits(TForm& Form, const TSizeLimits& Limits) {
  TFormWidget& Widget = WidgetOf(&Form);
  const QMarginsF& Frame = Widget.Frame;
  Widget.setMinimumSize(
      std::max(0, RoundUp(Limits.MinOuter.Width - Frame.left() - Frame.right())),
      std::max(0, RoundUp(Limits.MinOuter.Height - Frame.top() - Frame.bottom())));
  const qreal Ratio = ProgramPixelsPerPixel(Widget);
  Widget.setMaximumSize(
      std::max(Widget.minimumWidth(), RoundDown(Limits.MaxClient.Width / Ratio)),
      std::max(Widget.minimumHeight(), RoundDown(Limits.MaxClient.Height / Ratio)));
}

// The window manager announces its frame in device pixels where it can; Qt's
// own reading is in whole logical pixels, which is all some managers give.
QMarginsF TFormWidget::CurrentFrame() const {
  if (FrameWatch) {
    if (const std::optional<QMargins> Extents = FrameWatch->Extents())
      return QMarginsF(*Extents) / devicePixelRatioF();
  }
  return QMarginsF(windowHandle()->frameMargins());
}

// Follows the frame the window manager has put around the window: the outer
// geometry the program asked for is fitted to the new frame, unless the
// window manager has since given the window a geometry of its own.
void TFormWidget::FollowFrame() {
  if (!windowHandle()) return;
  const QMarginsF Now = CurrentFrame();
  if (Now == Frame) return;
  const QMarginsF Before = std::exchange(Frame, Now);
  ReportFrameChanged(Form);
  if (!AskedOuter) return;
  // A measure that differs from the one asked for is the window manager's
  // choice (a tile, its own placement, a window kept on one monitor), and
  // stays; each measure on its own, since a window manager that confines
  // the window's width to a monitor leaves its height as asked. The size
  // the native window was given counts before the widget's, which Qt may
  // not have passed on yet when the frame changes (i3's tile), unless the
  // program asked for it itself: a window manager may still be answering a
  // request made before the frame was known (fvwm, fluxbox), and a measure
  // asked for the client or for the whole window is no choice. The place
  // counts as asked anywhere from the client's asked place to that place
  // moved by the new frame: window managers read it as the client's or the
  // frame's, and fvwm, placing a new window, moves it by part of its title.
  const QSize Native = windowHandle()->geometry().size();
  const bool NativeAsked = Native == AskedClient.size() || Native == AskedOuter->size();
  const QRect Current(geometry().topLeft(), NativeAsked ? size() : Native);
  const bool WidthAsAsked = WithinOnePixel(Current.width(), AskedClient.width()) ||
                            Current.width() == AskedOuter->width();
  const bool HeightAsAsked = WithinOnePixel(Current.height(), AskedClient.height()) ||
                             Current.height() == AskedOuter->height();
  const bool LeftAsAsked = BetweenWithinOnePixel(
      Current.x(), AskedClient.x(), AskedClient.x() + RoundUp(Now.left() - Before.left()));
  const bool TopAsAsked = BetweenWithinOnePixel(
      Current.y(), AskedClient.y(), AskedClient.y() + RoundUp(Now.top() - Before.top()));
  if (!WidthAsAsked && !HeightAsAsked && !LeftAsAsked && !TopAsAsked) {
    AskedOuter.reset();
    return;
  }
  const QRect Fitted = ClientFor(*AskedOuter);
  const QRect Client(LeftAsAsked ? Fitted.x() : Current.x(), TopAsAsked ? Fitted.y() : Current.y(),
                     WidthAsAsked ? Fitted.width() : Current.width(),
                     HeightAsAsked ? Fitted.height() : Current.height());
  // A frame that is wider on one side moves the client area's middle, which
  // may then cross a seam between monitors: the window is placed anew.
  if (ScreenQtChoosesFor(Client, ScreenOf(*this)) != ScreenOf(*this))
    return SetProgramBounds(*this, ProgramBounds(*this, OuterFor(Client)));
  setGeometry(Client);
  AskedClient = geometry();
}

// Where a monitor goes away, Qt moves the window onto another one and draws
// it at that one's scale, but leaves the widget's geometry in the old
// monitor's pixels: the window takes the native window's geometry back, so
// that its controls and its paint cover all of it again. Its limits, in
// the old monitor's pixels until then, would bend that geometry; they
// follow it, and a window larger than what is left of the desktop shrinks
// to fit.
void TFormWidget::FollowScreen() {
  const QRect Native = windowHandle()->geometry();
  if (Native != geometry()) {
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setGeometry(Native);
  }
  ReportFrameChanged(Form);
  update();
}

// The desktop is every monitor: one that comes, goes or changes, the
// window's own or another, changes the size the window may take.
void TFormWidget::FollowDesktop() {
  const auto Follow = [this] {
    QMetaObject::invokeMethod(
        this,
        [this] {
          FollowScreen();
          TakeMonitorUnderMiddle();
        },
        Qt::QueuedConnection);
  };
  const auto Watch = [this, Follow](const QScreen* Screen) {
    connect(Screen, &QScreen::geometryChanged, this, Follow);
  };
  for (const QScreen* Screen : QGuiApplication::screens())
    Watch(Screen);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, [Watch, Follow](const QScreen* Screen) {
    Watch(Screen);
    Follow();
  });
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, Follow);
}

// Qt looks for the monitor a window is on only when the window moves: one
// that comes back under the window's middle takes the window again, and the
// window is drawn at its scale and its boxes come up over it.
void TFormWidget::TakeMonitorUnderMiddle() {
  const TPlacement Placement = PlacementFor(*this, FormOuterBounds(Form));
  if (Placement.Screen != ScreenOf(*this)) Place(*this, Placement);
}

void ShowForm(TForm& Form, bool First) {
  TFormWidget& Widget = WidgetOf(&Form);
  const TWindowState State = First ? Form.StartState() : wsNormal;
  if (State == wsMaximized) Widget.setWindowState(Qt::WindowMaximized);
  if (State == wsMinimized) Widget.setWindowState(Qt::WindowMinimized);
  Widget.show();
  if (First) {
    Widget.GuardCloseRequests();
    QObject::connect(
        Widget.windowHandle(), &QWindow::screenChanged, &Widget,
        [&Widget] { Widget.FollowScreen(); }, Qt::QueuedConnection);
    Widget.FollowDesktop();
    Widget.FrameWatch = std::make_unique<TFrameWatch>(Widget, [&Widget] { Widget.FollowFrame(); });
  }
  Widget.ShownBefore = true;
  if (State != wsMinimized) {
    Widget.activateWindow();
    Widget.WaitUntilExposed();
  }
  if (First) Widget.ShowIcon();
}

bool FormOnScreen(const TForm& Form) {
  const TFormWidget& Widget = WidgetOf(&Form);
  return Widget.isVisible() && !Widget.isMinimized();
}

// Taken a device pixel wider all round, so that no rounding can leave out a
// window that touches it, but never past the window's own pixels: a window
// manager's border that rings the window from outside is no cover.
bool FormAreaUncovered(const TForm& Form, const TBounds& Area) {
  TStackingWatch* Watch = TStackingWatch::Instance();
  const TFormWidget& Widget = WidgetOf(&Form);
  if (!Watch || !Widget.windowHandle()) return false;
  const auto DeviceRect = [&Widget](QPointF TopLeft, QPointF BottomRight) {
    const QPointF From = DeviceFromWidget(Widget, TopLeft);
    const QPointF To = DeviceFromWidget(Widget, BottomRight);
    return QRect(QPoint(RoundDown(From.x()), RoundDown(From.y())),
                 QPoint(RoundUp(To.x()) - 1, RoundUp(To.y()) - 1));
  };
  const QRect Device = DeviceRect(QPointF(Area.Left, Area.Top),
                                  QPointF(Area.Left + Area.Width, Area.Top + Area.Height))
                           .adjusted(-1, -1, 1, 1);
  const QRect Window = DeviceRect(QPointF(0, 0), QPointF(Widget.width(), Widget.height()));
  return Watch->Uncovered(static_cast<xcb_window_t>(Widget.winId()), Device & Window);
}

namespace {

// Ends a loop at the expose event that puts a window on the screen. Qt marks
// the window exposed before the event reaches it, and paints it right after.
class TExposureWatch : public QObject {
public:
  TExposureWatch(QWindow& Window, QEventLoop& Loop) : Window(Window), Loop(Loop) {
    Window.installEventFilter(this);
  }
  ~TExposureWatch() override { Window.removeEventFilter(this); }

protected:
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Expose && Window.isExposed()) Loop.quit();
    return false;
  }

private:
  QWindow& Window;
  QEventLoop& Loop;
};

} // namespace

// The window manager maps the window in its own time; a run that ends after
// one pass of the loop must still have shown its window for a moment.
void TFormWidget::WaitUntilExposed() {
  constexpr int Patience = 1000;
  QWindow& Window = *windowHandle();
  if (Window.isExposed()) return;
  QEventLoop Loop;
  TExposureWatch Watch(Window, Loop);
  QTimer GiveUp;
  GiveUp.setSingleShot(true);
  connect(&GiveUp, &QTimer::timeout, &Loop, &QEventLoop::quit);
  GiveUp.start(Patience);
  Loop.exec();
}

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
