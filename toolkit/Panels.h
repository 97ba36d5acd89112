// SPDX-License-Identifier: MIT
// A panel: a filled rectangle with an optional one-pixel bevel and a caption.
#pragma once

#include "Controls.h"
#include "SysUtils.h"

class TPanel : public TControl {
  Q_OBJECT
public:
  explicit TPanel(QWidget* Parent = nullptr) : TControl(Parent) {}

  AnsiString Caption() const { return CaptionValue; }
  // Redraws only when the text changes.
  void SetCaption(const AnsiString& Value);
  void setCaption(const QString& Value) { SetCaption(AnsiString(Value.toLatin1())); }

  TBevelCut BevelOuter() const { return BevelValue; }
  // Redraws even when the look does not change.
  void SetBevelOuter(TBevelCut Value);
  void setBevelOuter(TBevelCut Value) { SetBevelOuter(Value); }

  void setAlignment(TAlignment Value) { AlignmentValue = Value; }

protected:
  void paintEvent(QPaintEvent*) override;

private:
  AnsiString CaptionValue;
  TBevelCut BevelValue = bvRaised;
  TAlignment AlignmentValue = taCenter;
};
