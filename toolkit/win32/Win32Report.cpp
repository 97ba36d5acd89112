// SPDX-License-Identifier: MIT
// A program started from Explorer, a shortcut or `start` has no console, so
// what it says comes in a box as well, titled with the program's file name
// as its other boxes are.
#include "ApplicationPort.h"
#include "ReportPort.h"

#include "Win32.h"

namespace {

bool ShowBox(std::string_view Text, UINT Icon) {
  const std::wstring Title = WideOf(ExtractFileName(ExecutablePath()).ToStringView());
  return MessageBoxW(nullptr, WideOf(Text).c_str(), Title.c_str(), MB_OK | Icon) != 0;
}

} // namespace

bool AlsoShowReport(std::string_view Message) { return ShowBox(Message, MB_ICONERROR); }

bool AlsoShowAnswer(std::string_view Text) { return ShowBox(Text, MB_ICONINFORMATION); }
