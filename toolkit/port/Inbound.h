// SPDX-License-Identifier: MIT
// Everything a port tells the toolkit: what the window system reports about
// the toolkit's windows and the pointer, the ticks of its timers, the
// paintings it asks for and the quit request it has taken. A port calls
// these and nothing else of the toolkit's inner workings; each one counts as
// activity where it may change what a timer's tick does (see Timer.h), so a
// port need not note that apart.
#pragma once

#include "Application.h"
#include "Forms.h"
#include "PaintBox.h"
#include "Timer.h"

// The modifier keys and mouse buttons held at an input event.
struct THeld {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
  bool Left = false;
  bool Right = false;
  bool Middle = false;
};

// The shift state of an event with those held; the second press of a
// double click adds ssDouble.
TShiftState ShiftStateOf(const THeld& Held, bool DoubleClick = false);

// A mouse event in the form's window. After a press, every event until the
// last button is released goes to the form's window, wherever the pointer
// is, as the window system's implicit grab (or its capture) gives them; a
// port whose platform has no such grab makes one, so that a drag that
// leaves the window still ends in it.
void ReportMouse(TForm& Form, const TMouseInput& Input);

// A key pressed while the form's window has the focus, as a virtual-key
// code (Keys.h) with the modifiers held, the key itself among them when it
// is one.
void ReportKeyDown(TForm& Form, Word Key, TShiftState Shift);

// The form's window has a new size, whoever changed it. A change the
// program makes (ResizeForm, ResizeFormClient) is reported before the call
// returns where the window is shown; a hidden window's may wait until it is
// shown.
void ReportResized(TForm& Form);

// The frame the window system draws around the form's window, the monitor
// it is on or the desktop has changed: the toolkit holds the window to its
// limits anew (ApplyFormSizeLimits in FormPort.h), before this returns.
void ReportFrameChanged(TForm& Form);

// The window system asks the form's window to close: its close button, a
// key, the taskbar. Whether it may is the program's to say; if it may, the
// form is hidden and, being the main form, ends the run. The port only lets
// the window system know the answer, true where the window closes. A
// request may come while earlier ones are still being answered (in the loop
// of the box that refuses one); one that comes while 64 are is refused
// unasked, so that no number of requests can exhaust the stack.
bool ReportCloseRequest(TForm& Form);

// The user logs off or the system shuts down: whether the session may end
// now. Interactive is whether the program may still show a box.
bool ReportSessionEnding(bool Interactive);

// The paint box is to be drawn, on Canvas.
void ReportPaint(TPaintBox& Box, TCanvas& Canvas);

// One tick of the timer, in whichever loop runs.
void ReportTick(TTimer& Timer);

// The loop has taken the quit request (PostQuitRequest): the run ends.
void ReportQuitTaken(TApplication& Application);

// Whatever else happens to a window of the program (a message box's among
// them) that a tick may depend on; OthersAbove: a window of another
// program's moved, came or went, or changed its place in the stacking order,
// over one of the program's. Other events need no report.
enum class TWindowEvent {
  Input,
  Moved,
  Resized,
  Shown,
  Hidden,
  Reparented,
  StateChanged,
  Closing,
  OthersAbove
};
void ReportWindowEvent(TWindowEvent Event);

// The pointer moved, or one of its buttons was pressed or released,
// anywhere on the screen, while the toolkit listens for it (TListenFor in
// ScreenPort.h).
void ReportPointerMotion();
