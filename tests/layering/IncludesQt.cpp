// SPDX-License-Identifier: MIT
// Must not build: a Qt header is out of the window code's reach.
#include <QWidget>

int WindowWidth(const QWidget& Window) { return Window.width(); }
