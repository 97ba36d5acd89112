// SPDX-License-Identifier: MIT
#include "Inbound.h"
#include "NativeControl.h"

namespace {

// Nothing of its own: what lies below shows through wherever OnPaint draws
// nothing.
void PaintPaintBox(TControl& Control, HDC Dc, const RECT& Area, UINT Dpi) {
  TCanvas::TNative Surface{Dc, {Area.left, Area.top}, Dpi};
  TCanvas Canvas(Surface);
  ReportPaint(static_cast<TPaintBox&>(Control), Canvas);
}

} // namespace

TNativePtr<TControl::TNative> NewPaintBoxNative(TPaintBox&) {
  return NewControlNative(PaintPaintBox);
}
