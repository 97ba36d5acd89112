// SPDX-License-Identifier: MIT
#include "PaintBox.h"

#include "ControlWidget.h"
#include "QtNative.h"

namespace {

// Turns a widget's paint event into a call to its paint box, handing over a canvas whose painter
// lives only until that call returns.
class TPaintBoxWidget : public TControlWidget {
public:
  explicit TPaintBoxWidget(TPaintBox& Box) : Box(Box) {}

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter Painter(this);
    TCanvas::TNative Surface{Painter};
    TCanvas Canvas(Surface);
    Box.Paint(Canvas);
  }

private:
  TPaintBox& Box;
};

} // namespace

TPaintBox::TPaintBox(TComponent* Owner) : TControl(Owner, NativeFor(new TPaintBoxWidget(*this))) {}
