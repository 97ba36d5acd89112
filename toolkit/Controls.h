// SPDX-License-Identifier: MIT
// The base of every visible control: bounds relative to the parent's client
// area, visibility, parent, tag, colours and the three mouse events.
//
// Controls never take mouse events from Qt themselves; the form routes every
// press, release and move to the topmost control under the pointer (see
// Forms.cpp), so that capture works the way the program expects.
#pragma once

#include "Graphics.h"
#include "Types.h"

#include <QWidget>

class TControl;

// What owns a form: the application passes none.
using TComponent = QWidget;

class TFont {
public:
  explicit TFont(TControl& Owner) : Owner(Owner) {}
  TColor Color() const { return Value; }
  void SetColor(TColor NewColor);

private:
  TControl& Owner;
  TColor Value = clWindowText;
};

class TControl : public QWidget {
  Q_OBJECT
public:
  using enum TBevelCut;
  using enum TAlignment;

  explicit TControl(QWidget* Parent = nullptr);

  int Left() const { return x(); }
  int Top() const { return y(); }
  int Width() const { return width(); }
  int Height() const { return height(); }
  void SetLeft(int Value) { move(Value, y()); }
  void SetTop(int Value) { move(x(), Value); }

  bool Visible() const { return !isHidden(); }
  void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  TControl* Parent() const;
  void SetParent(TControl* NewParent);

  int Tag() const { return TagValue; }
  void setTag(int Value) { TagValue = Value; }

  TColor Color() const { return ColorValue; }
  void SetColor(TColor Value);
  TFont* Font() { return &FontValue; }

  // Converts a point in screen coordinates into this control's client
  // coordinates, from the control's position alone.
  TPoint ScreenToClient(TPoint Point) const;

  // The routed mouse input of the form lands here.
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);

signals:
  void OnMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void OnMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void OnMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

protected:
  void FillBackground(QPainter& Painter);

private:
  int TagValue = 0;
  TColor ColorValue = clBtnFace;
  TFont FontValue{*this};
};
