// SPDX-License-Identifier: MIT
// A message-only window: what is posted or sent to it arrives in the main
// loop and in a message box's loop alike, where a thread message would be
// lost.
#pragma once

#include "Win32.h"

// Throws Exception, naming What, where the window cannot be made.
HWND NewMessageWindow(const wchar_t* ClassName, WNDPROC Procedure, const char* What);
