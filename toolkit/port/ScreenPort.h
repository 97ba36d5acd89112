// SPDX-License-Identifier: MIT
// What a port supplies for the desktop and the pointer.
#pragma once

#include "Screen.h"

#include <optional>

// The whole virtual desktop, in logical pixels.
int NativeDesktopWidth();
int NativeDesktopHeight();

TNativePtr<TMouse::TNative> NewMouseNative();

// Whether the window system tells a program of the pointer only while it is
// over one of the program's own windows (Wayland).
bool PointerKnownOnlyFromWindows();

// Whether every motion of the pointer, anywhere on the screen, is noted as
// activity (see Timer.h).
bool ReportsEveryMotion(TMouse::TNative& Mouse);

// Notes every motion of the pointer as activity from now on, or only what
// the program's windows see; wherever that cannot be told apart, either.
void ListenToEveryMotion(TMouse::TNative& Mouse, bool Listen);

// The pointer on the screen, in logical pixels, or nothing where it cannot
// be read.
std::optional<TPoint> ReadCursorPos(TMouse::TNative& Mouse);
