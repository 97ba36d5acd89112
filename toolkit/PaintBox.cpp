// SPDX-License-Identifier: MIT
#include "PaintBox.h"

#include "ControlPort.h"

TPaintBox::TPaintBox(TComponent* Owner) : TControl(Owner, NewPaintBoxNative(*this)) {}

void TPaintBox::Paint(TCanvas& Canvas) {
  // The handler receives only the sender, so it reaches the canvas through Canvas().
  CurrentCanvas = &Canvas;
  OnPaint(this);
  CurrentCanvas = nullptr;
}
