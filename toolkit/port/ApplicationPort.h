// SPDX-License-Identifier: MIT
// What a port supplies for the application object: its message loop, the
// quit request that the loop takes, and the message box.
#pragma once

#include "Application.h"

class TForm;

TNativePtr<TApplication::TNative> NewApplicationNative(TApplication& Owner);
void DestroyNative(TApplication::TNative* Native);

// Posts a quit request that whichever loop runs takes in its turn, the
// nested loop of a message box included; taking it sets the application's
// terminated mark.
void PostQuitRequest(TApplication::TNative& Native);

// Handles every message that is waiting, and returns.
void HandlePendingMessages(TApplication::TNative& Native);

// Handles what is waiting, or waits until something comes and handles it.
// False once the platform has ended the loop for good.
bool HandleMessagesOrWait(TApplication::TNative& Native);

// Shows a modal box with an OK button, above Owner and centred on it, or on
// its own where Owner is null; returns once it is answered, with the
// button's identifier. Until then the box's loop runs: timers tick
// (ReportTick), paintings and window events are reported, Owner takes no
// input, and a request to close Owner is reported (ReportCloseRequest nests
// it) or dropped, as the platform does. A box shown while another is up
// stands above that one and blocks it in turn, so that the boxes are
// answered from the top.
int ShowMessageBox(const AnsiString& Text, const AnsiString& Caption, int Flags, TForm* Owner);

// The show command the process was started with (SW_SHOWMAXIMIZED ...), or
// SW_SHOWDEFAULT where it was given none.
int StartShowCommand();

// The full path of the running executable, in UTF-8 as every AnsiString.
AnsiString ExecutablePath();
