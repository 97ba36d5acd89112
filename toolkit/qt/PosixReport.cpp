// SPDX-License-Identifier: MIT
#include "ReportPort.h"

#include <cstdio>
#include <string>

void WriteReport(std::string_view Message) {
  const std::string Line = TOUGHLUCK_PROGRAM_NAME ": " + std::string(Message) + "\n";
  std::fputs(Line.c_str(), stderr);
}

// A failed write (a full disk, a closed pipe) is not a success.
bool WriteAnswer(std::string_view Text) {
  std::fwrite(Text.data(), 1, Text.size(), stdout);
  return std::fflush(stdout) == 0 && !std::ferror(stdout);
}
