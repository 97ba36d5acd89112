// SPDX-License-Identifier: MIT
#include "FormWidget.h"

#include "DesktopSpace.h"
#include "Inbound.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

bool WithinOnePixel(int A, int B) { return std::abs(A - B) <= 1; }

bool BetweenWithinOnePixel(int Value, int From, int To) {
  return std::min(From, To) - 1 <= Value && Value <= std::max(From, To) + 1;
}

} // namespace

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
