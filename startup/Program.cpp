// SPDX-License-Identifier: MIT
// The program's entry: the platform's objects, then the units in their
// fixed order (the window's unit, then the locale gate), then the main block.

#include "Program.h"
#include "Application.h"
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
    {"UnitMain", UnitMainInitialization, UnitMainFinalization},
    {"UnitLocaleGate", UnitLocaleGateInitialization, UnitLocaleGateFinalization},
};

} // namespace

int main(int argc, char** argv) {
  if (!SelectWindowSystem()) return EXIT_FAILURE;
  TPlatform Platform(argc, argv);
  return RunUnits(ProgramUnits, MainBlock);
}
