// SPDX-License-Identifier: MIT
#include "FormWidget.h"

#include "DesktopSpace.h"
#include "XpmReader.h"
#include "x11/StackingWatch.h"

#include <QScreen>
#include <QWindow>
#include <algorithm>

TFormWidget& FormWidgetOf(const TForm& Form) { return *static_cast<TFormWidget*>(WidgetOf(&Form)); }

TNativePtr<TControl::TNative> NewFormNative(TForm& Form) {
  return NativeFor(new TFormWidget(Form));
}

void AttachFormWindow(TForm& Form) { FormWidgetOf(Form).Attached = true; }

void DetachFormWindow(TForm& Form) { FormWidgetOf(Form).Attached = false; }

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
  const TFormWidget& Widget = FormWidgetOf(Form);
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
  SetProgramBounds(FormWidgetOf(Form), Bounds);
}

void ResizeForm(TForm& Form, std::optional<int> Width, std::optional<int> Height) {
  TBounds Bounds = FormOuterBounds(Form);
  Bounds.Width = Width.value_or(Bounds.Width);
  Bounds.Height = Height.value_or(Bounds.Height);
  SetProgramBounds(FormWidgetOf(Form), Bounds);
}

TSize FormClientSize(const TForm& Form) {
  const TFormWidget& Widget = FormWidgetOf(Form);
  return {Widget.width(), Widget.height()};
}

void ResizeFormClient(TForm& Form, std::optional<int> Width, std::optional<int> Height) {
  TFormWidget& Widget = FormWidgetOf(Form);
  const QMarginsF& Frame = Widget.Frame;
  const auto Outer = [](std::optional<int> Client, qreal Frame) -> std::optional<int> {
    if (!Client) return std::nullopt;
    return RoundDown(*Client + Frame);
  };
  Widget.SetOuterSize(Outer(Width, Frame.left() + Frame.right()),
                      Outer(Height, Frame.top() + Frame.bottom()));
}

void SetFormTitle(TForm& Form, const AnsiString& Title) {
  FormWidgetOf(Form).setWindowTitle(ToQString(Title));
}

void SetFormIcon(TForm& Form, const char* ResourceName) {
  TFormWidget& Widget = FormWidgetOf(Form);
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
    FormWidgetOf(Form).setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint);
}

void ApplyFormSizeLimits(TForm& Form, const TSizeLimits& Limits) {
  TFormWidget& Widget = FormWidgetOf(Form);
  const QMarginsF& Frame = Widget.Frame;
  Widget.setMinimumSize(
      std::max(0, RoundUp(Limits.MinOuter.Width - Frame.left() - Frame.right())),
      std::max(0, RoundUp(Limits.MinOuter.Height - Frame.top() - Frame.bottom())));
  const qreal Ratio = ProgramPixelsPerPixel(Widget);
  Widget.setMaximumSize(
      std::max(Widget.minimumWidth(), RoundDown(Limits.MaxClient.Width / Ratio)),
      std::max(Widget.minimumHeight(), RoundDown(Limits.MaxClient.Height / Ratio)));
}

void ShowForm(TForm& Form, bool First) {
  TFormWidget& Widget = FormWidgetOf(Form);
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
  const TFormWidget& Widget = FormWidgetOf(Form);
  return Widget.isVisible() && !Widget.isMinimized();
}

// Taken a device pixel wider all round, so that no rounding can leave out a
// window that touches it, but never past the window's own pixels: a window
// manager's border that rings the window from outside is no cover.
bool FormAreaUncovered(const TForm& Form, const TBounds& Area) {
  TStackingWatch* Watch = TStackingWatch::Instance();
  const TFormWidget& Widget = FormWidgetOf(Form);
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
