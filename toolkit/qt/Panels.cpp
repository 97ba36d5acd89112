// SPDX-License-Identifier: MIT
#include "Panels.h"

#include <QPainter>

// Paints a panel as background, one-line caption and optional one-pixel bevel, in that order, so
// that the bevel lies on top. The setters store their value and call update(), which schedules a
// repaint instead of painting at once.
void TPanel::SetCaption(const AnsiString& Value) {
  if (Value == CaptionValue) return;
  CaptionValue = Value;
  update();
}

void TPanel::SetBevelOuter(TBevelCut Value) {
  BevelValue = Value;
  update();
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  FillBackground(Painter);

  // Keeps the caption off the outermost pixels, where the bevel goes.
  const QRect Inner = rect().adjusted(1, 1, -1, -1);
  Painter.setPen(ColorToQColor(Font()->Color()));
  const Qt::Alignment Horizontal = AlignmentValue == taLeftJustify    ? Qt::AlignLeft
                                   : AlignmentValue == taRightJustify ? Qt::AlignRight
                                                                      : Qt::AlignHCenter;
  Painter.drawText(Inner, Horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                   CaptionValue.ToQString());

  if (BevelValue != bvLowered && BevelValue != bvRaised) return;
  const QColor Light = ColorToQColor(clBtnHighlight);
  const QColor Dark = ColorToQColor(clBtnShadow);
  const QColor TopLeft = BevelValue == bvRaised ? Light : Dark;
  const QColor BottomRight = BevelValue == bvRaised ? Dark : Light;
  // The last pixel column: 99 for a width of 100.
  const int Right = width() - 1;
  const int Bottom = height() - 1;
  Painter.setPen(TopLeft);
  Painter.drawLine(0, 0, Right, 0);
  Painter.drawLine(0, 0, 0, Bottom);
  // Drawn second, this colour takes the top right and bottom left corners, which both passes
  // cover.
  Painter.setPen(BottomRight);
  Painter.drawLine(0, Bottom, Right, Bottom);
  Painter.drawLine(Right, 0, Right, Bottom);
}
