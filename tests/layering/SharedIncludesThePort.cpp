// SPDX-License-Identifier: MIT
// Builds: the toolkit's shared code reaches every backend through the port's
// headers.
#include "ControlPort.h"

TBounds BoundsOfControl(const TControl& Control) { return ControlBounds(Control); }
