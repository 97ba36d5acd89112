// SPDX-License-Identifier: MIT
#include "ControlPort.h"
#include "ControlWidget.h"
#include "CoreHelpers.h"
#include "QtNative.h"

namespace {

// Draws a panel as a Qt widget, taking its colours, caption, alignment and bevel from the panel
// afresh at each repaint. The widget holds only a reference, so the panel must still exist
// whenever it paints. The background goes first, since it would cover the caption and bevel.
class TPanelWidget : public TControlWidget {
public:
  explicit TPanelWidget(const TPanel& Panel) : Panel(Panel) {}

protected:
  void paintEvent(QPaintEvent*) override;

private:
  const TPanel& Panel;
};

void TPanelWidget::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  FillBackground(Panel, Painter);

  // Keeps the caption clear of the one-pixel bevel.
  const QRect Inner = rect().adjusted(1, 1, -1, -1);
  Painter.setPen(ColorToQColor(TextColorOn(Panel.Font()->Color(), Panel.Color())));
  const TAlignment Alignment = Panel.Alignment();
  const Qt::Alignment Horizontal = Alignment == taLeftJustify    ? Qt::AlignLeft
                                   : Alignment == taRightJustify ? Qt::AlignRight
                                                                 : Qt::AlignHCenter;
  Painter.drawText(Inner, Horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                   ToQString(Panel.Caption()));

  const std::optional<TBevelColors> Bevel = BevelColors(Panel.BevelOuter());
  if (!Bevel) return;
  // Pixels count from 0, so a width of 100 ends at 99.
  const int Right = width() - 1;
  const int Bottom = height() - 1;
  Painter.setPen(ColorToQColor(Bevel->TopLeft));
  Painter.drawLine(0, 0, Right, 0);
  Painter.drawLine(0, 0, 0, Bottom);
  // Drawn second, these lines take the two corners both pairs share, top right and bottom left.
  Painter.setPen(ColorToQColor(Bevel->BottomRight));
  Painter.drawLine(0, Bottom, Right, Bottom);
  Painter.drawLine(Right, 0, Right, Bottom);
}

} // namespace

TNativePtr<TControl::TNative> NewPanelNative(TPanel& Panel) {
  return NativeFor(new TPanelWidget(Panel));
}
