// SPDX-License-Identifier: MIT
// A top-level window. Its Left, Top, Width, Height and size constraints are
// outer measures, frame and title bar included, as the window manager draws
// them; ClientWidth and ClientHeight are the inside.
#pragma once

#include "Controls.h"

#include <optional>

class TForm;

using TBorderIcons = unsigned; // 0: no system menu and no title bar buttons

enum TPosition { poDesigned, poDesktopCenter };

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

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

// One mouse event of the window, as the platform reports it.
struct TMouseInput {
  enum TKind { Press, Release, Move };
  TKind Kind = Move;
  // The button pressed or released; nothing for a move, or for a button the
  // program does not know (a mouse's side buttons press nothing, or they
  // would click the Exit button as the left one does).
  std::optional<TMouseButton> Button;
  // Which buttons and modifiers are held, the event's own button included
  // for a press; a double click adds ssDouble.
  TShiftState Shift;
  // Where, in the form's client coordinates and on the screen.
  TPoint Client;
  TPoint OnScreen;
};

class TForm : public TControl {
public:
  using enum TPosition;

  explicit TForm(TComponent* Owner);
  ~TForm() override;

  // Outer measures in logical pixels, on the screen. At a fractional scale
  // the frame may cover part of a logical pixel; sizes then round so that
  // the client area is never smaller than asked and the outer size never
  // larger.
  int Left() const override;
  int Top() const override;
  int Width() const override;
  int Height() const override;
  void SetLeft(int Value) override;
  void SetTop(int Value) override;
  void SetBounds(int NewLeft, int NewTop, int NewWidth, int NewHeight) override;
  void SetWidth(int Value);
  void SetHeight(int Value);

  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientWidth(int Value);
  void SetClientHeight(int Value);

  TSizeConstraints* Constraints() { return &ConstraintsValue; }

  // The window's title.
  AnsiString Caption() const { return CaptionValue; }
  void SetCaption(const AnsiString& Value);
  // The window's icon, from the program's own image resources.
  void SetIcon(const char* ResourceName);
  void SetBorderIcons(TBorderIcons Icons);
  void SetPosition(TPosition Value) { PositionValue = Value; }
  // The state the first showing gives the window. Minimised, the window
  // neither comes to the front nor takes the focus.
  TWindowState StartState() const { return StartStateValue; }
  void SetStartState(TWindowState Value) { StartStateValue = Value; }

  // Shows the window and returns once it is on the screen (or a second has
  // passed); the first showing applies the Position rule, which places a
  // window that starts maximised or minimised where it goes once restored.
  void Show();

  // Runs OnCreate; the application calls it once the definition is loaded.
  void DoCreate() { OnCreate(this); }

  TNotifyEvent OnCreate;
  TNotifyEvent OnResize;
  TCloseQueryEvent OnCloseQuery;
  TKeyEvent OnKeyDown;

private:
  friend class TApplication;
  friend class TSizeConstraints;
  friend void ReportMouse(TForm& Form, const TMouseInput& Input);
  friend bool ReportCloseRequest(TForm& Form);
  friend void ReportFrameChanged(TForm& Form);

  // Keeps the window within its constraints and the desktop's size, again
  // whenever they change, the frame or the desktop.
  void ApplySizeLimits();

  // Asks OnCloseQuery whether the window may close.
  bool QueryClose();

  // Every mouse event of the window lands here. The control that holds the
  // left-button capture gets it, else the topmost visible control under the
  // pointer, else the form.
  void RouteMouse(const TMouseInput& Input);

  TSizeConstraints ConstraintsValue{*this};
  TPosition PositionValue = poDesigned;
  TWindowState StartStateValue = wsNormal;
  bool ShownBefore = false;
  AnsiString CaptionValue;
  // The control that holds the left button's capture.
  TControl* Captured = nullptr;
};
