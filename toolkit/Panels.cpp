// SPDX-License-Identifier: MIT
#include "Panels.h"

void TPanel::SetCaption(const AnsiString& Value) {
  if (Value == CaptionValue) return;
  CaptionValue = Value;
  Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut Value) {
  BevelValue = Value;
  Invalidate();
}

void TPanel::SetAlignment(TAlignment Value) {
  AlignmentValue = Value;
  Invalidate();
}
