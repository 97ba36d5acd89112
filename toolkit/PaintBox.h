// SPDX-License-Identifier: MIT
// A transparent box whose picture is drawn by its OnPaint handler.
#pragma once

#include "Controls.h"

class TPaintBox : public TControl {
  Q_OBJECT
public:
  explicit TPaintBox(QWidget* Parent = nullptr) : TControl(Parent) {}

  // Valid only while OnPaint runs.
  TCanvas* Canvas() const { return CurrentCanvas; }

signals:
  void OnPaint(TObject* Sender);

protected:
  void paintEvent(QPaintEvent*) override;

private:
  TCanvas* CurrentCanvas = nullptr;
};
