// SPDX-License-Identifier: MIT
#include "PaintBox.h"

void TPaintBox::Paint(TCanvas& Canvas) {
  CurrentCanvas = &Canvas;
  OnPaint(this);
  CurrentCanvas = nullptr;
}
