// SPDX-License-Identifier: MIT
#include "NativeControl.h"

namespace {

// Draws a button in its parent's window: the system's push-button frame first, then the caption
// centred on one line over it. The caption's background is transparent so that the face shows
// between the letters, and an ampersand is drawn as it stands. The font is the one already
// selected into Dc.
void PaintButton(TControl& Control, HDC Dc, const RECT& Area, UINT Dpi) {
  auto& Button = static_cast<TButton&>(Control);
  const bool Pushed = Button.Pushed();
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

} // namespace

TNativePtr<TControl::TNative> NewButtonNative(TButton&) { return NewControlNative(PaintButton); }

// The painter reads the pushed state and caption afresh, so a repaint is enough.
void ButtonFaceChanged(TButton& Button) { InvalidateControl(Button); }
