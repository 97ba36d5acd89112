// SPDX-License-Identifier: MIT
// Translation of Qt's keys into the program's virtual-key codes and shift
// states.
#pragma once

#include "Inbound.h"
#include "Keys.h"

#include <Qt>

class QKeyEvent;

Word VirtualKeyOf(const QKeyEvent* Event);
TShiftState ShiftOfKey(const QKeyEvent* Event);
THeld HeldOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons);
