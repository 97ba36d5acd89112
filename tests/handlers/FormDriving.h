// SPDX-License-Identifier: MIT
// Drives the main window from inside the process, as its handlers see the
// world, on the port the test is built for: on Qt's offscreen platform
// (QtDriving.cpp) the input goes through Qt as the window system delivers
// it, on the headless port (HeadlessDriving.cpp) it is reported as a port
// reports it. Points are in the window's client coordinates unless they are
// said to be on the screen.
#pragma once

#include "Forms.h"
#include "Keys.h"
#include "UnitMain.h"

#include <functional>

// A mouse button as the mouse has it: the program knows three; the side
// buttons it does not.
enum class TDrivenButton { None, Left, Right, Middle, Back, Forward };

// A mouse event of Kind at At: for a press or a release, of Button; Held is
// the button held once the event is over (or None).
void SendMouse(TMouseInput::TKind Kind, TPoint At, TDrivenButton Button, TDrivenButton Held);

// A press and a release of the left button at At through the window
// system's own way in, so that the platform takes the button for held
// meanwhile: the pointer's moves it reports carry it.
void PressLeftThroughTheSystem(TPoint At);
void ReleaseLeftThroughTheSystem(TPoint At);

// Two clicks of the left button in quick succession at At.
void SendDoubleClick(TPoint At);

// A key pressed while the window has the focus, as its virtual-key code,
// with the modifiers Held besides it; Keypad for the keypad's Enter, and
// AutoRepeat for a key held down that repeats.
inline constexpr Word KeyAlt = 18;
inline constexpr Word KeyF4 = 115;
struct TKeyPress {
  Word Key = 0;
  TShiftState Held = {};
  bool Keypad = false;
  bool AutoRepeat = false;
};
void SendKey(const TKeyPress& Press);

// Puts the pointer at a point on the screen, as a person moves it there: a
// reading finds it there at once, and the window hears of the move once the
// program next handles what is waiting (WaitUntil).
void PutPointer(TPoint OnScreen);

// Returns once the main window is on the screen; false where it did not come.
bool WaitUntilShown();

// Lets the program run, its timers included, until Condition holds or five
// seconds have passed; whether it holds.
bool WaitUntil(const std::function<bool()>& Condition);

inline void PlacePanel(int Left, int Top) {
  FormMain->PanelButtonQuit->SetLeft(Left);
  FormMain->PanelButtonQuit->SetTop(Top);
}

inline TPoint PanelPosition() {
  return {FormMain->PanelButtonQuit->Left(), FormMain->PanelButtonQuit->Top()};
}

// Where a point in Control's client area lies in the window's.
inline TPoint InWindow(const TControl* Control, TPoint At) {
  for (; Control && Control != FormMain; Control = Control->Parent())
    At = {At.X + Control->Left(), At.Y + Control->Top()};
  return At;
}

// The middle of a control, in the window's client coordinates.
inline TPoint CentreOf(const TControl* Control) {
  return InWindow(Control, {(Control->Width() - 1) / 2, (Control->Height() - 1) / 2});
}

// Where a point in Control's client area lies on the screen.
inline TPoint OnScreen(const TControl* Control, TPoint At) {
  const TPoint Origin = Control->ScreenToClient({0, 0});
  return {At.X - Origin.X, At.Y - Origin.Y};
}
