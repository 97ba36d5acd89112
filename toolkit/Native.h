// SPDX-License-Identifier: MIT
// The platform's part of a toolkit object. Its type is complete only inside
// the platform's own code, which destroys it in DestroyNative, declared in
// the port's header beside the function that makes it: only the shared
// code that makes and destroys the object needs to see it, and what builds
// on the toolkit never does. It is a type of its own rather than one
// nested in its class, so that the platform's code reaches only what the
// class offers everyone; what the platform tells the toolkit goes through
// port/Inbound.h.
#pragma once

#include <memory>

template <typename TNative> struct TNativeDeleter {
  void operator()(TNative* Native) const { DestroyNative(Native); }
};

template <typename TNative> using TNativePtr = std::unique_ptr<TNative, TNativeDeleter<TNative>>;
