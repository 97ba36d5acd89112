// SPDX-License-Identifier: MIT
// Where on the screen the pointer lies out of sight of every control: outside
// the client area of every form, none of whose controls, a pixel wider and
// taller, lies outside that area or under another window. With no button
// held, no control could tell one such place from another, and the pointer
// can leave them only into a window of the program's, which reports it, or
// with a button held, which may give another program a grab that keeps the
// program's windows from reporting it.
#pragma once

#include "Types.h"

bool PointerOutOfSight(TPoint OnScreen);
