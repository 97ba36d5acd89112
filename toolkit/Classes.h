// SPDX-License-Identifier: MIT
// Components: objects that belong to an owner, which destroys them with
// itself, the last one made first.
#pragma once

#include "Types.h"

#include <vector>

class TComponent : public TObject {
public:
  explicit TComponent(TComponent* Owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return OwnerValue; }

protected:
  void DestroyComponents();

private:
  TComponent* OwnerValue;
  std::vector<TComponent*> Components;
};
