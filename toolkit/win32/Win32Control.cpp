// SPDX-License-Identifier: MIT
#include "Dpi.h"
#include "NativeControl.h"

void DestroyNative(TControl::TNative* Native) {
  if (Native->Font) DeleteObject(Native->Font);
  if (Native->Window) DestroyWindow(Native->Window);
  delete Native;
}

TNativePtr<TControl::TNative> NewControlNative(TControl::TNative::TPainter Painter) {
  return TNativePtr<TControl::TNative>(new TControl::TNative(Painter));
}

HWND HostWindow(const TControl& Control, POINT& Origin) {
  TPoint InTopmost;
  const TControl& Topmost = TopmostParent(Control, InTopmost);
  Origin = {InTopmost.X, InTopmost.Y};
  return Topmost.Native().Window;
}

namespace {

// MS Sans Serif is a bitmap face, drawn as it was made only at 96 dots an
// inch: at a larger scale Windows blows it up jagged, and its blanks stop
// growing with the rest of the window, so that a caption's leading blanks no
// longer keep it clear of a glyph beside it. Its scalable successor, made to
// the same measures, takes its place there.
std::wstring FaceAt(const TFont& Font, UINT Dpi) {
  const std::wstring Name = WideOf(Font.Name().ToStringView());
  if (Dpi != 96 && lstrcmpiW(Name.c_str(), L"MS Sans Serif") == 0) return L"Microsoft Sans Serif";
  return Name;
}

} // namespace

HFONT FontOf(const TControl* Owner, UINT Dpi) {
  if (!Owner) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  TControl::TNative& Native = Owner->Native();
  if (Native.Font && Native.FontDpi == Dpi) return Native.Font;
  if (Native.Font) DeleteObject(Native.Font);
  const TFont& Font = *Owner->Font();
  const int Points = Font.Size() > 0 ? Font.Size() : 8;
  Native.Font =
      CreateFontW(-MulDiv(Points, static_cast<int>(Dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                  FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  DEFAULT_PITCH | FF_DONTCARE, FaceAt(Font, Dpi).c_str());
  Native.FontDpi = Dpi;
  return Native.Font;
}

TBounds ControlBounds(const TControl& Control) {
  const RECT& Bounds = Control.Native().Bounds;
  return {Bounds.left, Bounds.top, Bounds.right - Bounds.left, Bounds.bottom - Bounds.top};
}

void SetControlBounds(TControl& Control, const TBounds& Bounds) {
  const RECT New{Bounds.Left, Bounds.Top, Bounds.Left + Bounds.Width, Bounds.Top + Bounds.Height};
  if (EqualRect(&New, &Control.Native().Bounds)) return;
  InvalidateControl(Control);
  Control.Native().Bounds = New;
  InvalidateControl(Control);
}

// The screen is measured at the system's scale, the window at its own.
TPoint ScreenToControl(const TControl& Control, TPoint Point) {
  POINT Origin;
  const HWND Window = HostWindow(Control, Origin);
  if (!Window) return {Point.X - Origin.x, Point.Y - Origin.y};
  const UINT ScreenDpi = SystemDpi();
  POINT Where{ToDevice(Point.X, ScreenDpi), ToDevice(Point.Y, ScreenDpi)};
  ::ScreenToClient(Window, &Where);
  const UINT Dpi = WindowDpi(Window);
  return {ToLogical(Where.x, Dpi) - Origin.x, ToLogical(Where.y, Dpi) - Origin.y};
}

void InvalidateControl(TControl& Control) {
  POINT Origin;
  const HWND Window = HostWindow(Control, Origin);
  if (!Window) return;
  if (Window == Control.Native().Window) {
    InvalidateRect(Window, nullptr, FALSE);
    return;
  }
  const UINT Dpi = WindowDpi(Window);
  const RECT Area{ToDevice(Origin.x, Dpi), ToDevice(Origin.y, Dpi),
                  ToDevice(Origin.x + Control.Width(), Dpi),
                  ToDevice(Origin.y + Control.Height(), Dpi)};
  InvalidateRect(Window, &Area, FALSE);
}

// Where the control stood in its old parent is no longer known, so the whole
// window is drawn again; controls change parents only when the menu opens or
// its highlight moves.
void ControlParentChanged(TControl& Control) {
  POINT Origin;
  if (const HWND Window = HostWindow(Control, Origin)) InvalidateRect(Window, nullptr, FALSE);
}

void ControlVisibilityChanged(TControl& Control) {
  if (const HWND Window = Control.Native().Window)
    ShowWindow(Window, Control.Visible() ? SW_SHOW : SW_HIDE);
  else
    InvalidateControl(Control);
}

// The font is made anew, at the scale it is drawn at, when it is next used.
void ControlFontChanged(TControl& Control) {
  TControl::TNative& Native = Control.Native();
  if (Native.Font) DeleteObject(Native.Font);
  Native.Font = nullptr;
  InvalidateControl(Control);
}
