// SPDX-License-Identifier: MIT
#include "Classes.h"

#include <algorithm>

// Keeps ownership known on both sides, so that a component deleted before its owner leaves the
// owner's list and is not deleted twice.
TComponent::TComponent(TComponent* Owner) : OwnerValue(Owner) {
  if (Owner) Owner->Components.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (OwnerValue) std::erase(OwnerValue->Components, this);
}

void TComponent::DestroyComponents() {
  while (!Components.empty()) {
    TComponent* Last = Components.back();
    Last->OwnerValue = nullptr;
    Components.pop_back();
    delete Last;
  }
}
