// SPDX-License-Identifier: MIT
#include "Report.h"

#include "ReportPort.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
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
  const int Error = errno;
  if (AlsoShowAnswer(Text) || Written) return true;
  ReportLine("cannot write to standard output: %s", std::strerror(Error));
  return false;
}
