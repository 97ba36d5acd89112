// SPDX-License-Identifier: MIT
// The program's entry: the standard descriptors and the command line, the
// platform's objects, then the units in their fixed order (the window's
// unit, then the locale gate), then the main block.

#include "Program.h"
#include "Application.h"
#include "CommandLine.h"
#include "UnitLocaleGate.h"
#include "UnitMain.h"

#include <cstdlib>

namespace {

void MainBlock() {
  Application->Initialize();
  Application->CreateForm(FormMain);
  Application->Run();
}

constexpr TUnit ProgramUnits[] = {
    {UnitMainInitialization, UnitMainFinalization},
    {UnitLocaleGateInitialization, UnitLocaleGateFinalization},
};

} // namespace

int ProgramMain(int argc, char** argv) {
  if (!PrepareProcess()) return EXIT_FAILURE;
  if (const auto ExitCode = ReadCommandLine(argc, argv)) return *ExitCode;
  if (!PrepareWindowSystem()) return EXIT_FAILURE;
  TPlatform Platform(argc, argv);
  return RunUnits(ProgramUnits, MainBlock);
}
