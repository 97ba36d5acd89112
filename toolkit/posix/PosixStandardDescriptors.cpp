// SPDX-License-Identifier: MIT
#include "PlatformPort.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool OpenStandardDescriptors() {
  for (int Descriptor = STDIN_FILENO; Descriptor <= STDERR_FILENO; ++Descriptor) {
    if (fcntl(Descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // open gives the lowest free number, which is this one: the ones below
    // it are open by now.
    if (open("/dev/null", O_RDWR) != Descriptor) return false;
  }
  return true;
}
