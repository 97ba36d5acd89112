// SPDX-License-Identifier: MIT
#include "PlatformPort.h"

#include "Report.h"

#include <sys/resource.h>

namespace {

// The X connection, the libraries and pictures being read, and the box's
// window took ten at once on X11, measured; Wayland takes a few more. With
// fewer, the first box hangs for good, waiting for the X server.
constexpr rlim_t DescriptorsNeeded = 16;

// The window and a box came up with 110 MB of address space and not with
// 100 MB, measured on X11: with less, Qt cannot start its threads and waits
// for good, or aborts. Twice that leaves room for other libraries and
// stacks.
constexpr rlim_t AddressSpaceNeeded = 256 << 20;

// Raises the soft limit to the hard one, and tells whether what it comes to
// is enough.
bool Raised(int Resource, rlim_t Needed, rlim_t& Allowed) {
  rlimit Limit{};
  if (getrlimit(Resource, &Limit) != 0) return true;
  if (Limit.rlim_cur < Limit.rlim_max) {
    const rlim_t Before = Limit.rlim_cur;
    Limit.rlim_cur = Limit.rlim_max;
    if (setrlimit(Resource, &Limit) != 0) Limit.rlim_cur = Before;
  }
  Allowed = Limit.rlim_cur;
  return Limit.rlim_cur == RLIM_INFINITY || Limit.rlim_cur >= Needed;
}

} // namespace

bool RaiseResourceLimits() {
  rlim_t Allowed = 0;
  if (!Raised(RLIMIT_NOFILE, DescriptorsNeeded, Allowed)) {
    ReportLine("only %llu files may be open at once, and the window needs %llu; raise the limit "
               "(ulimit -n)",
               static_cast<unsigned long long>(Allowed),
               static_cast<unsigned long long>(DescriptorsNeeded));
    return false;
  }
  if (!Raised(RLIMIT_AS, AddressSpaceNeeded, Allowed)) {
    ReportLine("only %llu MB of address space may be used, and the window needs %llu; raise the "
               "limit (ulimit -v)",
               static_cast<unsigned long long>(Allowed >> 20),
               static_cast<unsigned long long>(AddressSpaceNeeded >> 20));
    return false;
  }
  return true;
}
