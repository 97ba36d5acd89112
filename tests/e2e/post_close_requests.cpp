// SPDX-License-Identifier: MIT
// Posts COUNT close requests to the program's window as fast as it can, as
// a script looping over taskkill would: post_close_requests COUNT. Ends
// with 0 once every request waits in the window's queue, 1 where there is
// no such window or the queue takes no more.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int Argc, char** Argv) {
  const long Count = Argc == 2 ? std::strtol(Argv[1], nullptr, 10) : 0;
  const HWND Window = FindWindowW(L"ToughluckForm", nullptr);
  if (Count <= 0 || !Window) {
    std::fprintf(stderr, "post_close_requests: %s\n",
                 Count <= 0 ? "usage: post_close_requests COUNT" : "no window of the program");
    return 1;
  }
  for (long Posted = 0; Posted < Count; ++Posted)
    if (!PostMessageW(Window, WM_CLOSE, 0, 0)) {
      std::fprintf(stderr, "post_close_requests: request %ld not posted (error %lu)\n", Posted + 1,
                   GetLastError());
      return 1;
    }
  return 0;
}
