// SPDX-License-Identifier: MIT
// A top-level window. Its Left, Top, Width, Height and size constraints are
// outer measures, frame and title bar included, as the window manager draws
// them; ClientWidth and ClientHeight are the inside.
#pragma once

#include "Controls.h"

#include <QMargins>
#include <QPointer>
#include <memory>
#include <optional>

class TForm;
class TFrameWatch;

using TBorderIcons = unsigned; // 0: no system menu and no title bar buttons

enum TPosition { poDesigned, poDesktopCenter };

class TSizeConstraints {
public:
  explicit TSizeConstraints(TForm& Owner) : Owner(Owner) {}
  int MinWidth() const { return MinWidthValue; }
  int MinHeight() const { return MinHeightValue; }
  void SetMinWidth(int Value);
  void SetMinHeight(int Value);

private:
  TForm& Owner;
  int MinWidthValue = 0;
  int MinHeightValue = 0;
};

class TForm : public TControl {
  Q_OBJECT
public:
  using enum TPosition;

  explicit TForm(QWidget* Parent = nullptr);
  ~TForm() override;

  // Outer measures in logical pixels. At a fractional scale the frame may
  // cover part of a logical pixel; sizes then round so that the client area
  // is never smaller than asked and the outer size never larger.
  int Left() const { return OuterGeometry().left(); }
  int Top() const { return OuterGeometry().top(); }
  int Width() const { return OuterGeometry().width(); }
  int Height() const { return OuterGeometry().height(); }
  void SetLeft(int Value);
  void SetTop(int Value);
  void SetWidth(int Value);
  void SetHeight(int Value);

  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height(); }
  void SetClientWidth(int Value);
  void SetClientHeight(int Value);

  TSizeConstraints* Constraints() { return &ConstraintsValue; }

  void setBorderIcons(TBorderIcons Icons);
  void setPosition(TPosition Value) { PositionValue = Value; }

  // Shows the window and returns once it is on the screen (or a second has
  // passed); the first showing applies the Position rule.
  void Show();

  // Runs OnCreate; the application calls it once the definition is loaded.
  void DoCreate();

  // Follows the frame the window manager has put around the window: the
  // outer geometry the program asked for is fitted to the new frame, unless
  // the window manager has since given the window a geometry of its own.
  void FollowFrame();

  // Asks OnCloseQuery whether the window may close.
  bool QueryClose();

signals:
  void OnCreate(TObject* Sender);
  void OnResize(TObject* Sender);
  void OnCloseQuery(TObject* Sender, bool& CanClose);
  void OnKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

protected:
  bool event(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void closeEvent(QCloseEvent* Event) override;

private:
  friend class TSizeConstraints;
  QRect OuterGeometry() const;
  void SetOuterGeometry(const QRect& Outer);
  QRect ClientFor(const QRect& Outer) const;
  QMarginsF CurrentFrame() const;
  void ApplySizeLimits();
  void WaitUntilExposed();
  // Lets the window manager's close requests reach OnCloseQuery and nothing
  // else; called once the native window exists.
  void GuardCloseRequests();
  void RouteMouse(QMouseEvent* Event);

  TSizeConstraints ConstraintsValue{*this};
  TPosition PositionValue = poDesigned;
  QMarginsF Frame;
  // What the program last asked for, outer, and the client rectangle that
  // fitted it, as long as the window manager has not overridden it.
  std::optional<QRect> AskedOuter;
  QRect AskedClient;
  bool ShownBefore = false;
  QPointer<TControl> Captured;
  std::unique_ptr<TFrameWatch> FrameWatch;
};
