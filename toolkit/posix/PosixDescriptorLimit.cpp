// SPDX-License-Identifier: MIT
#include "PlatformPort.h"

#include "Report.h"

#include <sys/resource.h>

namespace {

// The X connection, the libraries and pictures being read, and the box's
// window took ten at once on X11, measured; Wayland takes a few more. With
// fewer, the first box hangs for good, waiting for the X server.
constexpr rlim_t DescriptorsNeeded = 16;

} // namespace

bool RaiseDescriptorLimit() {
  rlimit Limit{};
  if (getrlimit(RLIMIT_NOFILE, &Limit) != 0) return true;
  if (Limit.rlim_cur < Limit.rlim_max) {
    const rlim_t Before = Limit.rlim_cur;
    Limit.rlim_cur = Limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &Limit) != 0) Limit.rlim_cur = Before;
  }
  if (Limit.rlim_cur >= DescriptorsNeeded) return true;
  ReportLine("only %llu files may be open at once, and the window needs %llu; raise the limit "
             "(ulimit -n)",
             static_cast<unsigned long long>(Limit.rlim_cur),
             static_cast<unsigned long long>(DescriptorsNeeded));
  return false;
}
