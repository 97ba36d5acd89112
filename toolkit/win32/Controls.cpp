// SPDX-License-Identifier: MIT
#include "Controls.h"

#include "NativeControl.h"

// A control is either a real window or an area drawn inside the nearest ancestor that has one, and
// the methods here serve both kinds. HostWindow climbs the parents to that window and adds up the
// offsets on the way; painting requests and coordinate conversion rest on it. Fonts are found by a
// similar climb. This deleter frees the font and window handles that a control's native part owns.
template <> void TNativeDeleter<TControl::TNative>::operator()(TControl::TNative* Native) const {
  if (Native->Font) DeleteObject(Native->Font);
  if (Native->Window) DestroyWindow(Native->Window);
  delete Native;
}

TNativePtr<TControl::TNative> NewControlNative(TControl::TNative::TPainter Painter) {
  return TNativePtr<TControl::TNative>(new TControl::TNative(Painter));
}

// Origin ends as the control's corner within the host: a control at (10, 20) in a windowless panel
// at (5, 5) gives (15, 25). A control with its own window gives (0, 0), and one whose topmost
// parent has no window gives null.
HWND HostWindow(const TControl& Control, POINT& Origin) {
  Origin = {0, 0};
  const TControl* Current = &Control;
  for (; !Current->Native().Window; Current = Current->Parent()) {
    if (!Current->Parent()) return nullptr;
    Origin.x += Current->Left();
    Origin.y += Current->Top();
  }
  return Current->Native().Window;
}

HFONT FontOf(const TControl& Control) {
  for (const TControl* Current = &Control; Current; Current = Current->Parent())
    if (Current->Native().Font) return Current->Native().Font;
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int TControl::Left() const { return NativeValue->Bounds.left; }
int TControl::Top() const { return NativeValue->Bounds.top; }
int TControl::Width() const { return NativeValue->Bounds.right - NativeValue->Bounds.left; }
int TControl::Height() const { return NativeValue->Bounds.bottom - NativeValue->Bounds.top; }

void TControl::SetBounds(int NewLeft, int NewTop, int NewWidth, int NewHeight) {
  const RECT New{NewLeft, NewTop, NewLeft + NewWidth, NewTop + NewHeight};
  if (EqualRect(&New, &NativeValue->Bounds)) return;
  // Asked for on both sides of the change, so that the area left behind and the area newly covered
  // are both drawn again.
  Invalidate();
  NativeValue->Bounds = New;
  Invalidate();
}

TPoint TControl::ScreenToClient(TPoint Point) const {
  POINT Origin;
  POINT Where{Point.X, Point.Y};
  if (const HWND Window = HostWindow(*this, Origin)) ::ScreenToClient(Window, &Where);
  return {Where.x - Origin.x, Where.y - Origin.y};
}

void TControl::Invalidate() {
  POINT Origin;
  const HWND Window = HostWindow(*this, Origin);
  if (!Window) return;
  // The control is itself the host, so its whole client area is redrawn.
  if (Window == NativeValue->Window) {
    InvalidateRect(Window, nullptr, FALSE);
    return;
  }
  const RECT Area{Origin.x, Origin.y, Origin.x + Width(), Origin.y + Height()};
  InvalidateRect(Window, &Area, FALSE);
}

// Where the control stood in its old parent is no longer known, so the whole
// window is drawn again; controls change parents only when the menu opens or
// its highlight moves.
void TControl::NativeSetParent(TControl*) {
  POINT Origin;
  if (const HWND Window = HostWindow(*this, Origin)) InvalidateRect(Window, nullptr, FALSE);
}

void TControl::NativeSetVisible(bool Value) {
  if (NativeValue->Window)
    ShowWindow(NativeValue->Window, Value ? SW_SHOW : SW_HIDE);
  else
    Invalidate();
}

void TControl::NativeFontChanged() {
  if (NativeValue->Font) DeleteObject(NativeValue->Font);
  // Points at the 96 pixels an inch of the program's own pixels.
  const int Points = FontValue.Size() > 0 ? FontValue.Size() : 8;
  // The minus sign asks for a character height rather than a cell height; 8 points give 8 * 96 /
  // 72, rounded to 11 pixels.
  NativeValue->Font =
      CreateFontW(-MulDiv(Points, 96, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  DEFAULT_PITCH | FF_DONTCARE, WideOf(FontValue.Name().ToStringView()).c_str());
  Invalidate();
}
