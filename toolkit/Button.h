// SPDX-License-Identifier: MIT
// A push button. It has no mouse events of its own for the program: the
// routed presses and releases work the button as a person would. Held down
// with the left button, it shows pushed while the pointer is over it, and a
// release over it raises OnClick; a person can still take a click back by
// leaving before the release.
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

  // Whether the button is drawn pushed in.
  bool Pushed() const { return PushedValue; }

  TNotifyEvent OnClick;

private:
  bool Over(int X, int Y) const;
  void SetPushed(bool Value);

  AnsiString CaptionValue;
  // The left button held since a press on this button.
  bool Held = false;
  bool PushedValue = false;
};
