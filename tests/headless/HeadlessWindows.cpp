// SPDX-License-Identifier: MIT
// The headless forms and controls: rectangles that remember what they are
// told, each form with a frame of FrameOffset around its client area.
#include "CoreHelpers.h"
#include "FormPort.h"
#include "HeadlessDesktop.h"
#include "Inbound.h"

#include <algorithm>
#include <ranges>
#include <vector>

// Answers the port's questions about place, size and visibility from one stored rectangle and flag
// for each control. A form's client area is worked out by taking the frame off its outer bounds,
// and ScreenToControl goes through the topmost parent to reach a control inside it. Attaching a
// form enters it in the list that FormUnder searches for the pointer, and detaching takes it out.
// ResizeFormClient and ApplyFormSizeLimits both go through ResizeForm, which keeps to the minimum
// size and reports a change.
struct TControlNative {
  // A control's bounds in its parent; a form's outer bounds on the screen.
  TBounds Bounds;
  bool Shown = false;
  TForm* Form = nullptr; // a form's own, once attached
  TSizeLimits Limits;
};

namespace {

// The frame takes 4 at the left, right and bottom and 24 at the top, so 8 in width and 28 in
// height: a form of 400 x 300 has a client area of 392 x 272.
constexpr int FrameWidth = 2 * Headless::FrameOffset.X;
constexpr int FrameHeight = Headless::FrameOffset.Y + Headless::FrameOffset.X;

// In order of attachment, and not owned: DestroyNative leaves the list alone, so a form must be
// detached before its native is deleted.
std::vector<TControlNative*> AttachedForms;
bool Covered = false;

TNativePtr<TControl::TNative> NewNative() {
  return TNativePtr<TControl::TNative>(new TControlNative);
}

TPoint ClientOrigin(const TControl& Form) {
  const TBounds& Outer = Form.Native().Bounds;
  return {Outer.Left + Headless::FrameOffset.X, Outer.Top + Headless::FrameOffset.Y};
}

} // namespace

TForm* Headless::FormUnder(TPoint Where) {
  // Searched from the back, so the form attached last counts as topmost; showing a form again does
  // not raise it.
  for (TControlNative* Native : AttachedForms | std::views::reverse) {
    if (!Native->Shown) continue;
    const TPoint Inside = ScreenToControl(*Native->Form, Where);
    const TSize Client = FormClientSize(*Native->Form);
    // The far edges lie outside: in a client width of 392, X runs from 0 to 391.
    if (Inside.X >= 0 && Inside.Y >= 0 && Inside.X < Client.Width && Inside.Y < Client.Height)
      return Native->Form;
  }
  return nullptr;
}

void DestroyNative(TControlNative* Native) { delete Native; }

TNativePtr<TControl::TNative> NewPanelNative(TPanel&) { return NewNative(); }
TNativePtr<TControl::TNative> NewPaintBoxNative(TPaintBox&) { return NewNative(); }
TNativePtr<TControl::TNative> NewButtonNative(TButton&) { return NewNative(); }

TBounds ControlBounds(const TControl& Control) { return Control.Native().Bounds; }

void SetControlBounds(TControl& Control, const TBounds& Bounds) {
  Control.Native().Bounds = Bounds;
}

TPoint ScreenToControl(const TControl& Control, TPoint Point) {
  TPoint Origin;
  // With a form at 100, 100 the client area begins at 104, 124, so for a panel at 150, 100 inside
  // it the screen point 300, 300 becomes 46, 76.
  const TPoint Client = ClientOrigin(TopmostParent(Control, Origin));
  return {Point.X - Client.X - Origin.X, Point.Y - Client.Y - Origin.Y};
}

void InvalidateControl(TControl&) {}
void ControlParentChanged(TControl&) {}
void ControlFontChanged(TControl&) {}
void ButtonFaceChanged(TButton&) {}

void ControlVisibilityChanged(TControl& Control) { Control.Native().Shown = Control.Visible(); }

TNativePtr<TControl::TNative> NewFormNative(TForm&) { return NewNative(); }

void AttachFormWindow(TForm& Form) {
  Form.Native().Form = &Form;
  AttachedForms.push_back(&Form.Native());
}

void DetachFormWindow(TForm& Form) {
  std::erase(AttachedForms, &Form.Native());
  Form.Native().Form = nullptr;
}

TBounds FormOuterBounds(const TForm& Form) { return Form.Native().Bounds; }

void MoveForm(TForm& Form, std::optional<int> Left, std::optional<int> Top) {
  TBounds& Bounds = Form.Native().Bounds;
  Bounds.Left = Left.value_or(Bounds.Left);
  Bounds.Top = Top.value_or(Bounds.Top);
}

// A new size is reported at once, shown or hidden, as a window system that
// resizes synchronously would.
void ResizeForm(TForm& Form, std::optional<int> Width, std::optional<int> Height) {
  TBounds& Bounds = Form.Native().Bounds;
  const TBounds Before = Bounds;
  const TSizeLimits& Limits = Form.Native().Limits;
  // A side that is not given keeps its size but is still raised to the minimum, which is how
  // ApplyFormSizeLimits, giving neither, enlarges a form that is too small.
  Bounds.Width = std::max(Limits.MinOuter.Width, Width.value_or(Bounds.Width));
  Bounds.Height = std::max(Limits.MinOuter.Height, Height.value_or(Bounds.Height));
  // A request that leaves the size as it was is not reported, nor is one made while the form is
  // not attached.
  if (Bounds != Before && Form.Native().Form) ReportResized(Form);
}

TSize FormClientSize(const TForm& Form) {
  const TBounds& Bounds = Form.Native().Bounds;
  return {Bounds.Width - FrameWidth, Bounds.Height - FrameHeight};
}

void ResizeFormClient(TForm& Form, std::optional<int> Width, std::optional<int> Height) {
  ResizeForm(Form, Width ? std::optional(*Width + FrameWidth) : std::nullopt,
             Height ? std::optional(*Height + FrameHeight) : std::nullopt);
}

void SetFormTitle(TForm&, const AnsiString&) {}
void SetFormIcon(TForm&, const char*) {}
void SetFormBorderIcons(TForm&, TBorderIcons) {}

void ApplyFormSizeLimits(TForm& Form, const TSizeLimits& Limits) {
  Form.Native().Limits = Limits;
  ResizeForm(Form, std::nullopt, std::nullopt);
}

void ShowForm(TForm& Form, bool) { Form.Native().Shown = true; }

bool FormOnScreen(const TForm& Form) { return Form.Native().Shown; }

bool FormAreaUncovered(const TForm&, const TBounds&) { return !Covered; }

void Headless::SetFormsCovered(bool Value) {
  Covered = Value;
  // Covered is set before this, so whoever asks FormAreaUncovered on hearing the event gets the
  // new answer.
  ReportWindowEvent(TWindowEvent::OthersAbove);
  HandlePosted();
}
