// SPDX-License-Identifier: MIT
#include "Panels.h"

#include "ControlPort.h"
#include "CoreHelpers.h"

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

// Light above and left of a raised panel, as if lit from the top left, and
// dark there on a lowered one.
std::optional<TBevelColors> BevelColors(TBevelCut Bevel) {
  switch (Bevel) {
  case bvRaised:
    return TBevelColors{clBtnHighlight, clBtnShadow};
  case bvLowered:
    return TBevelColors{clBtnShadow, clBtnHighlight};
  case bvNone:
    break;
  }
  return std::nullopt;
}

// As in SetBevelOuter and unlike SetCaption, an equal value is not filtered out, so each call asks
// for a full redraw.
void TPanel::SetAlignment(TAlignment Value) {
  AlignmentValue = Value;
  Invalidate();
}
