// SPDX-License-Identifier: MIT
#include "Controls.h"

#include "Activity.h"
#include "ControlPort.h"
#include "CoreHelpers.h"

#include <algorithm>
#include <ranges>

void TFont::SetColor(TColor Value) {
  if (Value == ColorValue) return;
  ColorValue = Value;
  Owner.Invalidate();
}

void TFont::SetName(const AnsiString& Value) {
  NameValue = Value;
  ControlFontChanged(Owner);
}

void TFont::SetSize(int Value) {
  SizeValue = Value;
  ControlFontChanged(Owner);
}

TControl::TControl(TComponent* Owner, TNativePtr<TNative> Native)
    : TComponent(Owner), NativeValue(std::move(Native)) {}

// The controls this one owns go first, while their parents still stand.
TControl::~TControl() {
  DestroyComponents();
  // Owned children have already erased themselves from the list; what remains belongs to other
  // owners and outlives this control. Without the reset, their destructors or SetParent would
  // reach into a destroyed list.
  for (TControl* Child : Children)
    Child->ParentValue = nullptr;
  if (ParentValue) std::erase(ParentValue->Children, this);
}

void TControl::SetParent(TControl* NewParent) {
  if (NewParent == ParentValue) return;
  if (ParentValue) std::erase(ParentValue->Children, this);
  ParentValue = NewParent;
  // Appending puts the control on top, since ControlAt searches from the end of the list.
  if (NewParent) NewParent->Children.push_back(this);
  ControlParentChanged(*this);
  NoteActivity();
}

void TControl::SetVisible(bool Value) {
  if (Value == VisibleValue) return;
  VisibleValue = Value;
  ControlVisibilityChanged(*this);
  NoteActivity();
}

int TControl::Left() const { return ControlBounds(*this).Left; }
int TControl::Top() const { return ControlBounds(*this).Top; }
int TControl::Width() const { return ControlBounds(*this).Width; }
int TControl::Height() const { return ControlBounds(*this).Height; }

void TControl::SetBounds(int NewLeft, int NewTop, int NewWidth, int NewHeight) {
  const TBounds Bounds{NewLeft, NewTop, NewWidth, NewHeight};
  // Setting the bounds a control already has does not count as activity, so a tick that repeats
  // the same position wakes no sleeper.
  if (Bounds == ControlBounds(*this)) return;
  SetControlBounds(*this, Bounds);
  NoteActivity();
}

// Sums the positions of Control and its ancestors, leaving out the topmost one, whose own position
// is not in any parent's client area. A control at 10, 5 in a panel at 20, 30 on a form gives
// Origin 30, 35; a form itself gives 0, 0. RouteMouse subtracts this from a point in the form.
const TControl& TopmostParent(const TControl& Control, TPoint& Origin) {
  Origin = {0, 0};
  const TControl* Current = &Control;
  for (; Current->Parent(); Current = Current->Parent()) {
    Origin.X += Current->Left();
    Origin.Y += Current->Top();
  }
  return *Current;
}

TPoint TControl::ScreenToClient(TPoint Point) const { return ScreenToControl(*this, Point); }

void TControl::Invalidate() { InvalidateControl(*this); }

void TControl::SetColor(TColor Value) {
  if (Value == ColorValue) return;
  ColorValue = Value;
  Invalidate();
}

// Later children lie above earlier ones, so the search runs from the top down.
TControl* TControl::ControlAt(TPoint Point) const {
  for (TControl* Child : Children | std::views::reverse) {
    if (!Child->Visible()) continue;
    const TPoint Inside{Point.X - Child->Left(), Point.Y - Child->Top()};
    // The right and bottom edges are outside: a child at Left 10 with Width 50 covers 10 to 59. A
    // miss also skips the child's own children, even where they stick out beyond it.
    if (Inside.X < 0 || Inside.Y < 0 || Inside.X >= Child->Width() || Inside.Y >= Child->Height())
      continue;
    TControl* Inner = Child->ControlAt(Inside);
    return Inner ? Inner : Child;
  }
  return nullptr;
}

// X and Y are relative to this control.
void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) { OnMouseMove(this, Shift, X, Y); }
