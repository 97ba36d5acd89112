#include "UnitLocaleGate.h"

void UnitLocaleGateInitialization() {}
void UnitLocaleGateFinalization() {}
