// SPDX-License-Identifier: MIT
// The base of every visible control: bounds relative to the parent's client
// area, visibility, parent, tag, colours and the three mouse events.
//
// Controls never take mouse events from the platform themselves; the form
// routes every press, release and move to the topmost control under the
// pointer (see TForm::RouteMouse), so that capture works the way the program
// expects.
#pragma once

#include "Classes.h"
#include "Events.h"
#include "Graphics.h"
#include "Native.h"
#include "SysUtils.h"

#include <vector>

class TControl;

class TFont {
public:
  explicit TFont(TControl& Owner) : Owner(Owner) {}
  TColor Color() const { return ColorValue; }
  void SetColor(TColor Value);
  AnsiString Name() const { return NameValue; }
  void SetName(const AnsiString& Value);
  // In points.
  int Size() const { return SizeValue; }
  void SetSize(int Value);

private:
  TControl& Owner;
  TColor ColorValue = clWindowText;
  AnsiString NameValue;
  int SizeValue = 0;
};

struct TControlNative;

class TControl : public TComponent {
public:
  using enum TBevelCut;
  using enum TAlignment;

  // The platform's widget or window behind the control.
  using TNative = TControlNative;
  ~TControl() override;

  // In the parent's client area; a form has its own measures (Forms.h).
  // Moving or resizing a control counts as activity (Activity.h), as do
  // showing, hiding and a new parent.
  virtual int Left() const;
  virtual int Top() const;
  virtual int Width() const;
  virtual int Height() const;
  virtual void SetLeft(int Value) { SetBounds(Value, Top(), Width(), Height()); }
  virtual void SetTop(int Value) { SetBounds(Left(), Value, Width(), Height()); }
  virtual void SetBounds(int NewLeft, int NewTop, int NewWidth, int NewHeight);

  bool Visible() const { return VisibleValue; }
  void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // A control moved to another parent keeps its position in the new
  // parent's client area and lies above the parent's other controls.
  TControl* Parent() const { return ParentValue; }
  void SetParent(TControl* NewParent);
  // The controls whose parent this is, the lowest first.
  const std::vector<TControl*>& Controls() const { return Children; }

  int Tag() const { return TagValue; }
  void SetTag(int Value) { TagValue = Value; }

  TColor Color() const { return ColorValue; }
  void SetColor(TColor Value);
  TFont* Font() { return &FontValue; }
  const TFont* Font() const { return &FontValue; }

  // Converts a point in screen coordinates into this control's client
  // coordinates, from the control's position alone.
  TPoint ScreenToClient(TPoint Point) const;

  // The topmost visible control under Point (in this control's client
  // coordinates) among this one's children and theirs, or none.
  TControl* ControlAt(TPoint Point) const;

  // The routed mouse input of the form lands here.
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);

  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  // Has the control drawn again, in full, at the platform's next chance.
  void Invalidate();

  TNative& Native() const { return *NativeValue; }

protected:
  TControl(TComponent* Owner, TNativePtr<TNative> Native);

  bool VisibleValue = true;

private:
  TNativePtr<TNative> NativeValue;
  TControl* ParentValue = nullptr;
  std::vector<TControl*> Children;
  int TagValue = 0;
  TColor ColorValue = clBtnFace;
  TFont FontValue{*this};
};
