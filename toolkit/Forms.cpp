// SPDX-License-Identifier: MIT
#include "Forms.h"

#include "Screen.h"

void TSizeConstraints::SetMinWidth(int Value) {
  MinWidthValue = Value;
  Owner.ApplySizeLimits();
}

void TSizeConstraints::SetMinHeight(int Value) {
  MinHeightValue = Value;
  Owner.ApplySizeLimits();
}

bool TForm::QueryClose() {
  bool CanClose = true;
  OnCloseQuery(this, CanClose);
  return CanClose;
}

namespace {

// A point of the form's client area in the client coordinates of one of its
// controls.
TPoint ClientPointOf(const TControl* Control, const TForm* Form, TPoint Point) {
  for (; Control && Control != Form; Control = Control->Parent()) {
    Point.X -= Control->Left();
    Point.Y -= Control->Top();
  }
  return Point;
}

} // namespace

void TForm::RouteMouse(const TMouseInput& Input) {
  Mouse->NoteSeen(Input.OnScreen);
  const TPoint Point = Input.Client;
  const bool Inside =
      Point.X >= 0 && Point.Y >= 0 && Point.X < ClientWidth() && Point.Y < ClientHeight();
  const bool Left = Input.Button == mbLeft;
  const bool LeftPress = Left && Input.Kind == TMouseInput::Press;
  const bool LeftRelease = Left && Input.Kind == TMouseInput::Release;
  const bool LeftHeld = Input.Shift.Contains(ssLeft);
  // A capture belongs to the left button held since its press. One whose
  // release went elsewhere (to a message box, say) is dropped at the next
  // left press or the next event without that button held.
  if (LeftPress || (!LeftHeld && !LeftRelease)) Captured = nullptr;
  TControl* Target = Captured;
  if (!Target && Inside) {
    TControl* Under = ControlAt(Point);
    Target = Under ? Under : this;
  }
  if (!Target) return;

  const TPoint Local = Target == this ? Point : ClientPointOf(Target, this, Point);
  switch (Input.Kind) {
  case TMouseInput::Press:
    if (Left) Captured = Target;
    if (Input.Button) Target->MouseDown(*Input.Button, Input.Shift, Local.X, Local.Y);
    break;
  case TMouseInput::Release:
    if (Left) Captured = nullptr;
    if (Input.Button) Target->MouseUp(*Input.Button, Input.Shift, Local.X, Local.Y);
    break;
  case TMouseInput::Move:
    Target->MouseMove(Input.Shift, Local.X, Local.Y);
    break;
  }
}
