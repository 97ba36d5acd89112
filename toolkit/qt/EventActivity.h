// SPDX-License-Identifier: MIT
// Notes as activity (see Activity.h) every event of the application's
// windows and widgets that may change what a timer's tick does: input, and
// a window or control that moves, resizes, shows or hides.
#pragma once

// From the first call on, for the rest of the application's life.
void WatchEventsForActivity();
