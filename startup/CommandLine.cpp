// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "Report.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr int RefusedArgument = 2;

constexpr const char Usage[] =
    "Usage: " TOUGHLUCK_PROGRAM_NAME " [-h | --help | /? | --version]\n"
    "A joke program: its window refuses every request to close it.\n"
    "The only way out is its Exit button, which keeps away from the pointer.\n"
    "\n"
    "  -h, --help, /?   show this help and exit\n"
    "  --version        show the version and exit\n";

// /? is how Windows programs are asked for their help.
bool AsksForHelp(std::string_view Argument) {
  return Argument == "-h" || Argument == "--help" || Argument == "/?";
}

// The argument as typed, but with every byte that is not printable ASCII
// written as \xNN, so that the refusal stays one line and sends no control
// sequences to the terminal.
std::string Printable(std::string_view Argument) {
  std::string Text;
  for (const unsigned char C : Argument) {
    if (C >= 0x20 && C < 0x7F && C != '\\') {
      Text += static_cast<char>(C);
    } else {
      char Escape[5];
      std::snprintf(Escape, sizeof Escape, "\\x%02X", C);
      Text += Escape;
    }
  }
  return Text;
}

int Print(std::string_view Text) { return Answer(Text) ? EXIT_SUCCESS : EXIT_FAILURE; }

} // namespace

std::optional<int> ReadCommandLine(int Argc, const char* const* Argv) {
  for (int Index = 1; Index < Argc; ++Index) {
    const std::string_view Argument = Argv[Index];
    if (!AsksForHelp(Argument) && Argument != "--version") {
      ReportLine("unknown argument '%s'; see " TOUGHLUCK_PROGRAM_NAME " --help",
                 Printable(Argument).c_str());
      return RefusedArgument;
    }
  }
  if (Argc < 2) return std::nullopt;
  // Asked for both, the first one is answered.
  const std::string_view First = Argv[1];
  return First == "--version" ? Print(TOUGHLUCK_PROGRAM_NAME " " TOUGHLUCK_VERSION "\n")
                              : Print(Usage);
}
