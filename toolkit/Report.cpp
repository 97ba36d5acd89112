// SPDX-License-Identifier: MIT
#include "Report.h"

#include "ReportPort.h"

#include <cstdarg>
#include <cstdio>
#include <string>

void ReportLine(const char* Format, ...) {
  std::va_list Arguments;
  va_start(Arguments, Format);
  char Message[1024];
  std::vsnprintf(Message, sizeof Message, Format, Arguments);
  va_end(Arguments);
  const std::string Line = TOUGHLUCK_PROGRAM_NAME ": " + std::string(Message) + "\n";
  std::fputs(Line.c_str(), stderr);
  std::fflush(stderr);
  AlsoShowReport(Message);
}

// A failed write (a full disk, a closed pipe) is not a success, unless the
// user was shown the text anyway.
bool Answer(std::string_view Text) {
  std::fwrite(Text.data(), 1, Text.size(), stdout);
  const bool Written = std::fflush(stdout) == 0 && !std::ferror(stdout);
  return AlsoShowAnswer(Text) || Written;
}
