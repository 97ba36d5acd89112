// SPDX-License-Identifier: MIT
// Reports every event of the application's windows and widgets that may
// change what a timer's tick does (port/Inbound.h): input, and a window or
// control that moves, resizes, shows or hides, a message box's among them.
#pragma once

#include <QObject>

class TEventActivity : public QObject {
public:
  TEventActivity();

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
};
