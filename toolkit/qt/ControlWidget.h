// SPDX-License-Identifier: MIT
// The widget of a control inside a form. It takes no mouse input and no
// focus of its own: the form routes both.
#pragma once

#include <QWidget>

class TControlWidget : public QWidget {
public:
  TControlWidget() {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }
};
