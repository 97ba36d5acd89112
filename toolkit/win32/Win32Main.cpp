// SPDX-License-Identifier: MIT
// The entry point of a Windows program, which gets its command line in
// UTF-16; the program's own entry takes it in UTF-8.
#include "Program.h"

#include "Win32.h"

#include <cstdlib>
#include <string>
#include <vector>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  std::vector<std::string> Arguments;
  for (int Index = 0; Index < __argc; ++Index)
    Arguments.push_back(Utf8Of(__wargv[Index]));
  std::vector<char*> Argv;
  for (std::string& Argument : Arguments)
    Argv.push_back(Argument.data());
  Argv.push_back(nullptr);
  return ProgramMain(__argc, Argv.data());
}
