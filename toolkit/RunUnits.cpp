// SPDX-License-Identifier: MIT
#include "Program.h"

#include "Application.h"
#include "Report.h"

#include <cstdlib>
#include <vector>

namespace {

void Finalize(std::vector<const TUnit*>& Started) {
  while (!Started.empty()) {
    const TUnit* Unit = Started.back();
    Started.pop_back();
    Unit->Finalization();
  }
}

} // namespace

int RunUnits(std::span<const TUnit> Units, void (*MainBlock)()) {
  std::vector<const TUnit*> Started;
  try {
    for (const TUnit& Unit : Units) {
      Started.push_back(&Unit);
      Unit.Initialization();
    }
  } catch (const std::exception& Error) {
    Finalize(Started);
    // The error's own words name what is wrong; the user needs no more to
    // mend it.
    ReportLine("%s", Error.what());
    return EXIT_FAILURE;
  }
  MainBlock();
  Application->DestroyForms();
  Finalize(Started);
  return EXIT_SUCCESS;
}
