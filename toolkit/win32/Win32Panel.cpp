// SPDX-License-Identifier: MIT
#include "NativeControl.h"

namespace {

// Paints a panel in layers: its colour over the whole area, then the caption, then the outer bevel
// on top. NewPanelNative passes PaintPanel to the control, and FillColor serves background and
// bevel alike, through the stock DC brush, which needs no creating or deleting.
void FillColor(HDC Dc, const RECT& Area, TColor Color) {
  SetDCBrushColor(Dc, ColorRefOf(Color));
  FillRect(Dc, &Area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// Width device pixels wide: one of the program's pixels.
void PaintBevel(HDC Dc, const RECT& Area, TBevelCut Bevel, int Width) {
  const std::optional<TBevelColors> Colors = BevelColors(Bevel);
  if (!Colors) return;
  FillColor(Dc, {Area.left, Area.top, Area.right, Area.top + Width}, Colors->TopLeft);
  FillColor(Dc, {Area.left, Area.top, Area.left + Width, Area.bottom}, Colors->TopLeft);
  FillColor(Dc, {Area.left, Area.bottom - Width, Area.right, Area.bottom}, Colors->BottomRight);
  FillColor(Dc, {Area.right - Width, Area.top, Area.right, Area.bottom}, Colors->BottomRight);
}

UINT AlignmentFormat(TAlignment Alignment) {
  switch (Alignment) {
  case taLeftJustify:
    return DT_LEFT;
  case taRightJustify:
    return DT_RIGHT;
  case taCenter:
    break;
  }
  return DT_CENTER;
}

void PaintPanel(TControl& Control, HDC Dc, const RECT& Area, UINT Dpi) {
  auto& Panel = static_cast<TPanel&>(Control);
  const int Pixel = ToDevice(1, Dpi);
  FillColor(Dc, Area, Panel.Color());
  RECT Inner = Area;
  InflateRect(&Inner, -Pixel, -Pixel);
  const std::wstring Caption = WideOf(Panel.Caption().ToStringView());
  SetBkMode(Dc, TRANSPARENT);
  SetTextColor(Dc, ColorRefOf(TextColorOn(Panel.Font()->Color(), Panel.Color())));
  DrawTextW(Dc, Caption.c_str(), static_cast<int>(Caption.size()), &Inner,
            AlignmentFormat(Panel.Alignment()) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  PaintBevel(Dc, Area, Panel.BevelOuter(), Pixel);
}

} // namespace

TNativePtr<TControl::TNative> NewPanelNative(TPanel&) { return NewControlNative(PaintPanel); }
