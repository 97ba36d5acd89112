// SPDX-License-Identifier: MIT
// A program started from Explorer, a shortcut or `start` has no console, so
// what it says comes in a box, titled with the program's file name as its
// other boxes are. It goes to the standard output or error as well, where
// they lead somewhere (a redirection, a pipe).
#include "ApplicationPort.h"
#include "ReportPort.h"

#include "Win32.h"

#include <cstdio>

namespace {

void ShowBox(std::string_view Text, UINT Icon) {
  const std::wstring Title = WideOf(ExtractFileName(ExecutablePath()).ToStringView());
  MessageBoxW(nullptr, WideOf(Text).c_str(), Title.c_str(), MB_OK | Icon);
}

} // namespace

void WriteReport(std::string_view Message) {
  std::fprintf(stderr, TOUGHLUCK_PROGRAM_NAME ": %.*s\n", static_cast<int>(Message.size()),
               Message.data());
  std::fflush(stderr);
  ShowBox(Message, MB_ICONERROR);
}

// The box is the answer; a console may not be there to take it.
bool WriteAnswer(std::string_view Text) {
  std::fwrite(Text.data(), 1, Text.size(), stdout);
  std::fflush(stdout);
  ShowBox(Text, MB_ICONINFORMATION);
  return true;
}
