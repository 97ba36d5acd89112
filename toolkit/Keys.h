// SPDX-License-Identifier: MIT
// The virtual-key codes the program works with (13 Enter, 27 Escape, 38 Up,
// 40 Down, 18 Alt, letters and digits as their upper-case ASCII codes,
// F1 = 112 ...); the platform translates its own keys into them.
#pragma once

#include "Types.h"

inline constexpr Word VK_RETURN = 13;
inline constexpr Word VK_ESCAPE = 27;
inline constexpr Word VK_UP = 38;
inline constexpr Word VK_DOWN = 40;

// Keys without a virtual-key code of their own.
inline constexpr Word VK_UNKNOWN = 0xFF;
