// SPDX-License-Identifier: MIT
// A push button. It has no mouse events of its own for the program: the
// routed presses and releases drive the Qt button inside it, which raises
// OnClick when a left press is released over it.
#pragma once

#include "Controls.h"

#include <QEvent>

class QPushButton;

class TButton : public TControl {
  Q_OBJECT
public:
  explicit TButton(QWidget* Parent = nullptr);

  void setCaption(const QString& Value);

  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;

signals:
  void OnClick(TObject* Sender);

protected:
  void resizeEvent(QResizeEvent*) override;

private:
  void Forward(QEvent::Type Type, Qt::MouseButton Button, Qt::MouseButtons Held, int X, int Y);

  QPushButton* Face;
  Qt::MouseButtons Held;
};
