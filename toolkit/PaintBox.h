// SPDX-License-Identifier: MIT
// A transparent box whose picture is drawn by its OnPaint handler.
#pragma once

#include "Controls.h"

class TPaintBox : public TControl {
public:
  explicit TPaintBox(TComponent* Owner);

  // Valid only while OnPaint runs.
  TCanvas* Canvas() const { return CurrentCanvas; }

  // The platform calls it whenever the box is to be drawn.
  void Paint(TCanvas& Canvas);

  TNotifyEvent OnPaint;

private:
  TCanvas* CurrentCanvas = nullptr;
};
