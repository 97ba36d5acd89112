// SPDX-License-Identifier: MIT
// What a port supplies for the controls inside a form: making each kind,
// their bounds, and what the port has to do when the control's state
// changes. The control tree, the mouse routing and a button's clicking are
// the toolkit's own.
#pragma once

#include "Button.h"
#include "PaintBox.h"
#include "Panels.h"

struct TBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TBounds&, const TBounds&) = default;
};

// Each kind's native part. Panels and buttons draw from the control's own
// properties; a paint box is drawn by the program (ReportPaint in
// Inbound.h).
TNativePtr<TControl::TNative> NewPanelNative(TPanel& Panel);
TNativePtr<TControl::TNative> NewPaintBoxNative(TPaintBox& Box);
TNativePtr<TControl::TNative> NewButtonNative(TButton& Button);
// A form's (FormPort.h) as well.
void DestroyNative(TControl::TNative* Native);

// In the parent's client area, in logical pixels.
TBounds ControlBounds(const TControl& Control);
void SetControlBounds(TControl& Control, const TBounds& Bounds);

// A point on the screen in the control's client coordinates.
TPoint ScreenToControl(const TControl& Control, TPoint Point);

// Has the control drawn again, in full, at the platform's next chance.
void InvalidateControl(TControl& Control);

// The control has a new parent (it keeps its place and its visibility),
// has been shown or hidden, or has a new font name or size. Among its
// siblings a control's native part lies in the order of its parent's
// Controls(), the lowest first: one with a new parent goes on top.
void ControlParentChanged(TControl& Control);
void ControlVisibilityChanged(TControl& Control);
void ControlFontChanged(TControl& Control);

// The button's caption, or whether it is drawn pushed, has changed.
void ButtonFaceChanged(TButton& Button);
