// SPDX-License-Identifier: MIT
// A program on Linux has its terminal, or a log where the desktop keeps
// what it says; nothing more needs showing.
#include "ReportPort.h"

bool AlsoShowReport(std::string_view) { return false; }

bool AlsoShowAnswer(std::string_view) { return false; }
