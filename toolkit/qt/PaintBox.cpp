// SPDX-License-Identifier: MIT
#include "PaintBox.h"

#include <QPainter>

void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  TCanvas Canvas(Painter);
  CurrentCanvas = &Canvas;
  emit OnPaint(this);
  CurrentCanvas = nullptr;
}
