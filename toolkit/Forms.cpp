// SPDX-License-Identifier: MIT
#include "Forms.h"

#include "CoreHelpers.h"
#include "FormPort.h"
#include "Screen.h"

#include <algorithm>

TForm::TForm(TComponent* Owner) : TControl(Owner, NewFormNative(*this)) {
  VisibleValue = false;
  AttachFormWindow(*this);
}

TForm::~TForm() { DetachFormWindow(*this); }

int TForm::Left() const { return FormOuterBounds(*this).Left; }
int TForm::Top() const { return FormOuterBounds(*this).Top; }
int TForm::Width() const { return FormOuterBounds(*this).Width; }
int TForm::Height() const { return FormOuterBounds(*this).Height; }

void TForm::SetLeft(int Value) { MoveForm(*this, Value, std::nullopt); }
void TForm::SetTop(int Value) { MoveForm(*this, std::nullopt, Value); }
void TForm::SetBounds(int NewLeft, int NewTop, int NewWidth, int NewHeight) {
  MoveForm(*this, NewLeft, NewTop);
  ResizeForm(*this, NewWidth, NewHeight);
}
void TForm::SetWidth(int Value) { ResizeForm(*this, Value, std::nullopt); }
void TForm::SetHeight(int Value) { ResizeForm(*this, std::nullopt, Value); }

int TForm::ClientWidth() const { return FormClientSize(*this).Width; }
int TForm::ClientHeight() const { return FormClientSize(*this).Height; }

void TForm::SetClientWidth(int Value) { ResizeFormClient(*this, Value, std::nullopt); }
void TForm::SetClientHeight(int Value) { ResizeFormClient(*this, std::nullopt, Value); }

void TForm::SetCaption(const AnsiString& Value) {
  CaptionValue = Value;
  SetFormTitle(*this, Value);
}

void TForm::SetIcon(const char* ResourceName) { SetFormIcon(*this, ResourceName); }

void TForm::SetBorderIcons(TBorderIcons Icons) { SetFormBorderIcons(*this, Icons); }

// The window is never larger than the whole desktop inside its frame: a
// bigger one would only cost memory and time to paint, and the program's
// own platform never let a window grow past that either.
void TForm::ApplySizeLimits() {
  ApplyFormSizeLimits(*this, {{ConstraintsValue.MinWidth(), ConstraintsValue.MinHeight()},
                              {Screen->DesktopWidth(), Screen->DesktopHeight()}});
}

// The first showing centres the window on the whole desktop, its size
// unchanged and counted from 0, 0 whatever the desktop's origin (a monitor
// left of the main one gives it a negative one); a window larger than the
// desktop keeps its top left corner there.
void TForm::Show() {
  const bool First = !ShownBefore;
  if (First && PositionValue == poDesktopCenter)
    MoveForm(*this, std::max(0, (Screen->DesktopWidth() - Width()) / 2),
             std::max(0, (Screen->DesktopHeight() - Height()) / 2));
  ShownBefore = true;
  VisibleValue = true;
  ShowForm(*this, First);
}

void TSizeConstraints::SetMinWidth(int Value) {
  MinWidthValue = Value;
  Owner.ApplySizeLimits();
}

void TSizeConstraints::SetMinHeight(int Value) {
  MinHeightValue = Value;
  Owner.ApplySizeLimits();
}

bool TForm::QueryClose() {
  bool CanClose = true;
  OnCloseQuery(this, CanClose);
  return CanClose;
}

void TForm::RouteMouse(const TMouseInput& Input) {
  Mouse->NoteSeen(Input.OnScreen);
  const TPoint Point = Input.Client;
  const bool Inside =
      Point.X >= 0 && Point.Y >= 0 && Point.X < ClientWidth() && Point.Y < ClientHeight();
  const bool Left = Input.Button == mbLeft;
  const bool LeftPress = Left && Input.Kind == TMouseInput::Press;
  const bool LeftRelease = Left && Input.Kind == TMouseInput::Release;
  const bool LeftHeld = Input.Shift.Contains(ssLeft);
  // A capture belongs to the left button held since its press. One whose
  // release went elsewhere (to a message box, say) is dropped at the next
  // left press or the next event without that button held.
  if (LeftPress || (!LeftHeld && !LeftRelease)) Captured = nullptr;
  TControl* Target = Captured;
  if (!Target && Inside) {
    TControl* Under = ControlAt(Point);
    Target = Under ? Under : this;
  }
  if (!Target) return;

  TPoint Origin;
  TopmostParent(*Target, Origin);
  const TPoint Local{Point.X - Origin.X, Point.Y - Origin.Y};
  switch (Input.Kind) {
  case TMouseInput::Press:
    if (Left) Captured = Target;
    if (Input.Button) Target->MouseDown(*Input.Button, Input.Shift, Local.X, Local.Y);
    break;
  case TMouseInput::Release:
    if (Left) Captured = nullptr;
    if (Input.Button) Target->MouseUp(*Input.Button, Input.Shift, Local.X, Local.Y);
    break;
  case TMouseInput::Move:
    Target->MouseMove(Input.Shift, Local.X, Local.Y);
    break;
  }
}
