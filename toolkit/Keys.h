// SPDX-License-Identifier: MIT
// Translation of Qt's keys into the virtual-key codes and shift states the
// program works with (13 Enter, 27 Escape, 38 Up, 40 Down, 18 Alt, letters and
// digits as their upper-case ASCII codes, F1 = 112 ...).
#pragma once

#include "Types.h"

class QKeyEvent;

inline constexpr Word VK_RETURN = 13;
inline constexpr Word VK_ESCAPE = 27;
inline constexpr Word VK_UP = 38;
inline constexpr Word VK_DOWN = 40;

// Keys without a virtual-key code of their own.
inline constexpr Word VK_UNKNOWN = 0xFF;

Word VirtualKeyOf(const QKeyEvent* Event);
TShiftState ShiftOfKey(const QKeyEvent* Event);
TShiftState ShiftOfModifiers(Qt::KeyboardModifiers Modifiers);
