// SPDX-License-Identifier: MIT
// The one way the program speaks on stderr: a single line that starts with
// its name (TOUGHLUCK_PROGRAM_NAME, the project's), so that whoever reads a
// terminal or a log knows who said it.
#pragma once

// Writes "NAME: " and the message, formatted as printf does, and a newline.
[[gnu::format(printf, 1, 2)]] void ReportLine(const char* Format, ...);
