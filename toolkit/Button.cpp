// SPDX-License-Identifier: MIT
#include "Button.h"

#include "ControlPort.h"

// Turns routed mouse calls into two states, held and pushed, and tells the platform to redraw only
// when the caption or the pushed look really changes.
TButton::TButton(TComponent* Owner) : TControl(Owner, NewButtonNative(*this)) {}

void TButton::SetCaption(const AnsiString& Value) {
  if (Value == CaptionValue) return;
  CaptionValue = Value;
  ButtonFaceChanged(*this);
}

bool TButton::Over(int X, int Y) const { return X >= 0 && Y >= 0 && X < Width() && Y < Height(); }

void TButton::SetPushed(bool Value) {
  if (Value == PushedValue) return;
  PushedValue = Value;
  ButtonFaceChanged(*this);
}

void TButton::MouseDown(TMouseButton Button, TShiftState, int X, int Y) {
  if (Button != mbLeft) return;
  Held = true;
  SetPushed(Over(X, Y));
}

void TButton::MouseMove(TShiftState, int X, int Y) {
  if (Held) SetPushed(Over(X, Y));
}

void TButton::MouseUp(TMouseButton Button, TShiftState, int X, int Y) {
  if (Button != mbLeft || !Held) return;
  Held = false;
  SetPushed(false);
  // The handler runs last, after both states are cleared, so whatever it does finds the button at
  // rest.
  if (Over(X, Y)) OnClick(this);
}
