// SPDX-License-Identifier: MIT
// The command line. The program takes no arguments beyond asking for its
// help or its version; everything else is refused before Qt sees it, Qt's
// own options (-display, -platform, -qwindowtitle ...) included, so that
// none of them changes the window from outside.
#pragma once

#include <optional>

// --help, -h or /? gives the usage, --version "toughluck VERSION" (see
// Report.h for where they go); both give exit code 0 without touching the
// display. Any other argument is refused with one line and exit code 2.
// Gives the exit code when the program is to end now, nothing when it is to
// run.
std::optional<int> ReadCommandLine(int Argc, const char* const* Argv);
