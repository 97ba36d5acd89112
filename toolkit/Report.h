// SPDX-License-Identifier: MIT
// What the program says outside its window. On Linux a line on stderr, or
// the text the user asked for on stdout. On Windows, where a program started
// from the desktop has no terminal, the same comes in a box as well.
#pragma once

#include <string_view>

// Says what went wrong in one line that starts with the program's name
// (TOUGHLUCK_PROGRAM_NAME, the project's), formatted as printf does.
[[gnu::format(printf, 1, 2)]] void ReportLine(const char* Format, ...);

// Gives the user what they asked for (the usage, the version); where it
// could not be given, a full disk or a closed pipe for one, says why and
// returns false.
bool Answer(std::string_view Text);
