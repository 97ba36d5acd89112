// SPDX-License-Identifier: MIT
// The platform's part of a toolkit object. Its type is complete only inside
// the platform's own code, which destroys it in DestroyNative, declared
// beside each class that has one.
#pragma once

#include <memory>

template <typename TNative> struct TNativeDeleter {
  void operator()(TNative* Native) const { DestroyNative(Native); }
};

template <typename TNative> using TNativePtr = std::unique_ptr<TNative, TNativeDeleter<TNative>>;
