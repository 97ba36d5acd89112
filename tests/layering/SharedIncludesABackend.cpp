// SPDX-License-Identifier: MIT
// Must not build: the toolkit's shared code cannot reach a backend's own
// headers.
#include "QtNative.h"

QWidget* WidgetOfControl(const TControl& Control) { return WidgetOf(&Control); }
