// SPDX-License-Identifier: MIT
// Windows centres a message box on the monitor of its owner, which on a
// desktop of several monitors need not be where the owner is (Wine, which
// takes the whole X screen for one monitor, centres it on that). A box
// shown while this lives comes up over the middle of its owner instead, as
// far as the owner's monitor lets it, as the window's own boxes do on
// Linux.
#pragma once

#include "Win32.h"

class TBoxOverOwner {
public:
  explicit TBoxOverOwner(HWND Owner);
  ~TBoxOverOwner();
  TBoxOverOwner(const TBoxOverOwner&) = delete;
  TBoxOverOwner& operator=(const TBoxOverOwner&) = delete;

private:
  static LRESULT CALLBACK Hook(int Code, WPARAM WParam, LPARAM LParam);
  HHOOK Handle;
};
