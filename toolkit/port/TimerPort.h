// SPDX-License-Identifier: MIT
// What a port supplies for a timer: a tick on the GUI thread, in the main
// loop and in a message box's loop alike, reported with ReportTick
// (Inbound.h).
#pragma once

#include "Timer.h"

TNativePtr<TTimer::TNative> NewTimerNative(TTimer& Owner);
void DestroyNative(TTimer::TNative* Native);

// Ticks every Interval milliseconds from now on, or from now on no more.
void StartTimer(TTimer::TNative& Timer, int Interval);
void StopTimer(TTimer::TNative& Timer);

// One tick as soon as the event loop is free, if the timer still runs then.
void TickSoon(TTimer::TNative& Timer);
