// SPDX-License-Identifier: MIT
#include "PaintBox.h"

#include "NativeControl.h"

namespace {

// Nothing of its own: what lies below shows through wherever OnPaint draws
// nothing.
void PaintPaintBox(TControl& Control, HDC Dc, const RECT& Area, UINT Dpi) {
  TCanvas::TNative Surface{Dc, {Area.left, Area.top}, Dpi};
  TCanvas Canvas(Surface);
  static_cast<TPaintBox&>(Control).Paint(Canvas);
}

} // namespace

TPaintBox::TPaintBox(TComponent* Owner) : TControl(Owner, NewControlNative(PaintPaintBox)) {}
