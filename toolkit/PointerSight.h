// SPDX-License-Identifier: MIT
// Where on the screen the pointer lies out of sight of every control (see
// TMouse::MovesRead).
#pragma once

#include "Types.h"

bool PointerOutOfSight(TPoint OnScreen);
