// SPDX-License-Identifier: MIT
#include "Report.h"

#include "ReportPort.h"

#include <cstdarg>
#include <cstdio>

void ReportLine(const char* Format, ...) {
  std::va_list Arguments;
  va_start(Arguments, Format);
  char Message[1024];
  std::vsnprintf(Message, sizeof Message, Format, Arguments);
  va_end(Arguments);
  WriteReport(Message);
}

bool Answer(std::string_view Text) { return WriteAnswer(Text); }
