// SPDX-License-Identifier: MIT
#include "Controls.h"

#include <algorithm>
#include <ranges>

void TFont::SetColor(TColor Value) {
  if (Value == ColorValue) return;
  ColorValue = Value;
  Owner.Invalidate();
}

void TFont::SetName(const AnsiString& Value) {
  NameValue = Value;
  Owner.NativeFontChanged();
}

void TFont::SetSize(int Value) {
  SizeValue = Value;
  Owner.NativeFontChanged();
}

TControl::TControl(TComponent* Owner, TNativePtr<TNative> Native)
    : TComponent(Owner), NativeValue(std::move(Native)) {}

// The controls this one owns go first, while their parents still stand.
TControl::~TControl() {
  DestroyComponents();
  for (TControl* Child : Children)
    Child->ParentValue = nullptr;
  if (ParentValue) std::erase(ParentValue->Children, this);
}

void TControl::SetParent(TControl* NewParent) {
  if (NewParent == ParentValue) return;
  if (ParentValue) std::erase(ParentValue->Children, this);
  ParentValue = NewParent;
  if (NewParent) NewParent->Children.push_back(this);
  NativeSetParent(NewParent);
}

void TControl::SetVisible(bool Value) {
  if (Value == VisibleValue) return;
  VisibleValue = Value;
  NativeSetVisible(Value);
}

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
    if (Inside.X < 0 || Inside.Y < 0 || Inside.X >= Child->Width() || Inside.Y >= Child->Height())
      continue;
    TControl* Inner = Child->ControlAt(Inside);
    return Inner ? Inner : Child;
  }
  return nullptr;
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) { OnMouseMove(this, Shift, X, Y); }
