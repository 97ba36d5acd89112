// At start-up, users whose default locale is one of a fixed list of
// languages get a message box, and the program ends after one pass of its
// message loop.
#pragma once

void UnitLocaleGateInitialization();
void UnitLocaleGateFinalization();
