// SPDX-License-Identifier: MIT
// The main window driven on the headless port, whose clock moves only when
// a wait asks for it.
#include "FormDriving.h"

#include "FormPort.h"
#include "HeadlessDesktop.h"
#include "Inbound.h"

#include <optional>

namespace {

std::optional<TMouseButton> ProgramButton(TDrivenButton Button) {
  switch (Button) {
  case TDrivenButton::Left:
    return mbLeft;
  case TDrivenButton::Right:
    return mbRight;
  case TDrivenButton::Middle:
    return mbMiddle;
  default:
    return std::nullopt;
  }
}

// The button held since the last press, which a move of the pointer keeps.
TDrivenButton HeldNow = TDrivenButton::None;

TShiftState ShiftHolding(TDrivenButton Held, bool DoubleClick = false) {
  return ShiftStateOf({.Left = Held == TDrivenButton::Left,
                       .Right = Held == TDrivenButton::Right,
                       .Middle = Held == TDrivenButton::Middle},
                      DoubleClick);
}

void Report(TMouseInput::TKind Kind, TPoint At, TDrivenButton Button, TDrivenButton Held,
            bool DoubleClick = false) {
  HeldNow = Held;
  TMouseInput Input;
  Input.Kind = Kind;
  if (Kind != TMouseInput::Move) Input.Button = ProgramButton(Button);
  Input.Shift = ShiftHolding(Held, DoubleClick);
  Input.Client = At;
  Input.OnScreen = OnScreen(FormMain, At);
  ReportMouse(*FormMain, Input);
  Headless::HandlePosted();
}

} // namespace

void SendMouse(TMouseInput::TKind Kind, TPoint At, TDrivenButton Button, TDrivenButton Held) {
  Report(Kind, At, Button, Held);
}

// The headless port's every report is the window system's own.
void PressLeftThroughTheSystem(TPoint At) {
  Report(TMouseInput::Press, At, TDrivenButton::Left, TDrivenButton::Left);
}

void ReleaseLeftThroughTheSystem(TPoint At) {
  Report(TMouseInput::Release, At, TDrivenButton::Left, TDrivenButton::None);
}

void SendDoubleClick(TPoint At) {
  using enum TDrivenButton;
  Report(TMouseInput::Press, At, Left, Left);
  Report(TMouseInput::Release, At, Left, None);
  Report(TMouseInput::Press, At, Left, Left, true);
  Report(TMouseInput::Release, At, Left, None);
}

// A modifier key counts itself as held, as every port reports it.
void SendKey(const TKeyPress& Press) {
  const TShiftState Shift = Press.Key == KeyAlt ? Press.Held | ssAlt : Press.Held;
  ReportKeyDown(*FormMain, Press.Key, Shift);
  Headless::HandlePosted();
}

// As Qt's offscreen platform does, the window hears of the move once the
// program next handles what is waiting.
void PutPointer(TPoint OnScreen) { Headless::MovePointerLater(OnScreen, ShiftHolding(HeldNow)); }

bool WaitUntilShown() { return FormOnScreen(*FormMain); }

bool WaitUntil(const std::function<bool()>& Condition) {
  for (int Waited = 0; !Condition(); Waited += 10) {
    if (Waited >= 5000) return false;
    Headless::AdvanceClock(10);
  }
  return true;
}
