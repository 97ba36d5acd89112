// SPDX-License-Identifier: MIT
// Builds: the window's code reaches the toolkit through its headers.
#include "Forms.h"
#include "UnitMain.h"

int WindowWidth() { return FormMain->Width(); }
