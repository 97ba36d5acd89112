// SPDX-License-Identifier: MIT
#include "Button.h"

#include "NativeControl.h"

namespace {

void PaintButton(TControl& Control, HDC Dc, const RECT& Area, UINT Dpi) {
  auto& Button = static_cast<TButton&>(Control);
  const bool Pushed = Button.Native().Pushed;
  RECT Face = Area;
  DrawFrameControl(Dc, &Face, DFC_BUTTON, DFCS_BUTTONPUSH | (Pushed ? DFCS_PUSHED : 0));
  // A pushed button's caption sinks with it.
  if (Pushed) OffsetRect(&Face, ToDevice(1, Dpi), ToDevice(1, Dpi));
  const std::wstring Caption = WideOf(Button.Caption().ToStringView());
  SetBkMode(Dc, TRANSPARENT);
  SetTextColor(Dc, ColorRefOf(clBtnText));
  DrawTextW(Dc, Caption.c_str(), static_cast<int>(Caption.size()), &Face,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

bool Over(const TControl& Control, int X, int Y) {
  return X >= 0 && Y >= 0 && X < Control.Width() && Y < Control.Height();
}

} // namespace

TButton::TButton(TComponent* Owner) : TControl(Owner, NewControlNative(PaintButton)) {}

void TButton::SetCaption(const AnsiString& Value) {
  if (Value == CaptionValue) return;
  CaptionValue = Value;
  Invalidate();
}

void TButton::MouseDown(TMouseButton Button, TShiftState, int X, int Y) {
  if (Button != mbLeft) return;
  Native().Held = true;
  Native().Pushed = Over(*this, X, Y);
  Invalidate();
}

// Held down, the button shows pushed only while the pointer is over it, as a
// person sees a click that can still be taken back.
void TButton::MouseMove(TShiftState, int X, int Y) {
  if (!Native().Held || Native().Pushed == Over(*this, X, Y)) return;
  Native().Pushed = !Native().Pushed;
  Invalidate();
}

void TButton::MouseUp(TMouseButton Button, TShiftState, int X, int Y) {
  if (Button != mbLeft || !Native().Held) return;
  Native().Held = false;
  Native().Pushed = false;
  Invalidate();
  if (Over(*this, X, Y)) OnClick(this);
}
