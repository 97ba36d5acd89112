// SPDX-License-Identifier: MIT
// The top-level widget of a form, in files by job: the form's port
// functions and the window's geometry in the program's pixels (QtForm.cpp),
// the window kept fitted to its frame, its monitor and the desktop
// (FormFrame.cpp), the input, paintings and close requests turned into
// reports (FormEvents.cpp), and the wait until a window shown is on the
// screen (FormExposure.cpp).
#pragma once

#include "FormPort.h"
#include "QtNative.h"
#include "x11/FrameWatch.h"

#include <QWidget>
#include <QWindow>
#include <memory>
#include <optional>

class QScreen;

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

TFormWidget& FormWidgetOf(const TForm& Form);

// Program pixels per pixel of Qt's in the window, which Qt draws at the
// scale of the monitor it is on.
qreal ProgramPixelsPerPixel(const QWidget& Widget);

// Where a form's window goes for outer bounds in the program's pixels: the
// monitor and the outer rectangle in its pixels.
struct TPlacement {
  QScreen* Screen;
  QRect Outer;
};
TPlacement PlacementFor(const TFormWidget& Widget, const TBounds& Bounds);
void Place(TFormWidget& Widget, const TPlacement& Placement);
void SetProgramBounds(TFormWidget& Widget, const TBounds& Bounds);

// An outer rectangle in the pixels of the monitor the window is on, in the
// program's.
TBounds ProgramBounds(const QWidget& Widget, const QRect& Outer);
