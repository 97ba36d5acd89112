// SPDX-License-Identifier: MIT
#include "Report.h"

#include <cstdarg>
#include <cstdio>
#include <string>

void ReportLine(const char* Format, ...) {
  std::va_list Arguments;
  va_start(Arguments, Format);
  char Message[1024];
  std::vsnprintf(Message, sizeof Message, Format, Arguments);
  va_end(Arguments);
  const std::string Line = std::string(TOUGHLUCK_PROGRAM_NAME ": ") + Message + "\n";
  std::fputs(Line.c_str(), stderr);
}
