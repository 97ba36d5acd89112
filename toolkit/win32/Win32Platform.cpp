// SPDX-License-Identifier: MIT
// The platform's objects on Windows: none beyond the toolkit's own. The
// process is made aware of each monitor's scale by its manifest.
#include "PlatformPort.h"

struct TPlatformNative {};

void DestroyNative(TPlatform::TNative* Native) { delete Native; }

TNativePtr<TPlatform::TNative> NewPlatformNative(int&, char**) {
  return TNativePtr<TPlatform::TNative>(new TPlatform::TNative);
}

// Windows has one window system, always there.
bool SelectWindowSystem() { return true; }

// A process without standard handles writes nowhere, rather than into
// another file, so nothing needs opening; and Windows sets no limit on the
// handles a process may have open that a user could lower.
bool OpenStandardDescriptors() { return true; }
bool RaiseResourceLimits() { return true; }
