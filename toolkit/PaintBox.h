// SPDX-License-Identifier: MIT
// A transparent box whose picture is drawn by its OnPaint handler.
#pragma once

#include "Controls.h"

class TPaintBox : public TControl {
public:
  explicit TPaintBox(TComponent* Owner);

  // Valid only while OnPaint runs.
  TCanvas* Canvas() const { return CurrentCanvas; }

  TNotifyEvent OnPaint;

private:
  friend void ReportPaint(TPaintBox& Box, TCanvas& Canvas);
  void Paint(TCanvas& Canvas);

  TCanvas* CurrentCanvas = nullptr;
};
