// SPDX-License-Identifier: MIT
// A panel: a filled rectangle with an optional one-pixel bevel and a caption.
#pragma once

#include "Controls.h"

class TPanel : public TControl {
public:
  explicit TPanel(TComponent* Owner);

  AnsiString Caption() const { return CaptionValue; }
  // Redraws only when the text changes.
  void SetCaption(const AnsiString& Value);

  TBevelCut BevelOuter() const { return BevelValue; }
  // Redraws even when the look does not change.
  void SetBevelOuter(TBevelCut Value);

  TAlignment Alignment() const { return AlignmentValue; }
  void SetAlignment(TAlignment Value);

private:
  AnsiString CaptionValue;
  TBevelCut BevelValue = bvRaised;
  TAlignment AlignmentValue = taCenter;
};
