// SPDX-License-Identifier: MIT
// A push button. It has no mouse events of its own for the program: the
// routed presses and releases work the button as a person would, and it
// raises OnClick when a left press is released over it.
#pragma once

#include "Controls.h"

class TButton : public TControl {
public:
  explicit TButton(TComponent* Owner);

  AnsiString Caption() const { return CaptionValue; }
  void SetCaption(const AnsiString& Value);

  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;

  TNotifyEvent OnClick;

private:
  AnsiString CaptionValue;
};
