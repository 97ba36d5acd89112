// SPDX-License-Identifier: MIT
#include "Panels.h"

#include "ControlPort.h"

TPanel::TPanel(TComponent* Owner) : TControl(Owner, NewPanelNative(*this)) {}

void TPanel::SetCaption(const AnsiString& Value) {
  if (Value == CaptionValue) return;
  CaptionValue = Value;
  Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut Value) {
  BevelValue = Value;
  Invalidate();
}

// As in SetBevelOuter and unlike SetCaption, an equal value is not filtered out, so each call asks
// for a full redraw.
void TPanel::SetAlignment(TAlignment Value) {
  AlignmentValue = Value;
  Invalidate();
}
