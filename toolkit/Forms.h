// A top-level window. Its Left, Top, Width, Height and size constraints are
// outer measures, frame and title bar included, as the window manager draws
// them; ClientWidth and ClientHeight are the inside.
#pragma once

#include "Controls.h"

#include <QMargins>
#include <QPointer>
#include <memory>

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

  int Left() const { return x(); }
  int Top() const { return y(); }
  int Width() const { return width() + Frame.left() + Frame.right(); }
  int Height() const { return height() + Frame.top() + Frame.bottom(); }
  void SetLeft(int Value) { move(Value, y()); }
  void SetTop(int Value) { move(x(), Value); }
  void SetWidth(int Value);
  void SetHeight(int Value);

  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height(); }
  void SetClientWidth(int Value) { resize(Value, height()); }
  void SetClientHeight(int Value) { resize(width(), Value); }

  TSizeConstraints* Constraints() { return &ConstraintsValue; }

  void setBorderIcons(TBorderIcons Icons);
  void setPosition(TPosition Value) { PositionValue = Value; }

  // Shows the window and returns once it is on the screen (or a second has
  // passed); the first showing applies the Position rule.
  void Show();

  // Runs OnCreate; the application calls it once the definition is loaded.
  void DoCreate();

  // Follows the frame the window manager has put around the window.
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
  void ApplyMinimumSize();
  void WaitUntilExposed();
  // Lets the window manager's close requests reach OnCloseQuery and nothing
  // else; called once the native window exists.
  void GuardCloseRequests();
  void RouteMouse(QMouseEvent* Event);

  TSizeConstraints ConstraintsValue{*this};
  TPosition PositionValue = poDesigned;
  QMargins Frame;
  bool SizeSetByCode = false;
  bool ShownBefore = false;
  QPointer<TControl> Captured;
  std::unique_ptr<TFrameWatch> FrameWatch;
};
