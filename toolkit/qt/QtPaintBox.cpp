// SPDX-License-Identifier: MIT
#include "ControlPort.h"
#include "ControlWidget.h"
#include "Inbound.h"
#include "QtNative.h"

namespace {

// Lets a paint box draw itself: each repaint wraps a painter in a canvas and passes it to
// ReportPaint.
class TPaintBoxWidget : public TControlWidget {
public:
  explicit TPaintBoxWidget(TPaintBox& Box) : Box(Box) {}

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter Painter(this);
    // Surface holds a reference, so Painter must be declared before it.
    TCanvas::TNative Surface{Painter};
    TCanvas Canvas(Surface);
    ReportPaint(Box, Canvas);
  }

private:
  TPaintBox& Box;
};

} // namespace

TNativePtr<TControl::TNative> NewPaintBoxNative(TPaintBox& Box) {
  return NativeFor(new TPaintBoxWidget(Box));
}
