// SPDX-License-Identifier: MIT
#include "Inbound.h"

#include "Activity.h"

#include <exception>

namespace {

// An error that escapes a handler is shown in a box and the program goes on,
// whichever port reported the event: every handler runs from a report, and
// no error may cross a window system's callback. The report then answers as
// it would without the handler.
template <typename TCall> void Guarded(TCall Call) {
  try {
    Call();
  } catch (const std::exception& Error) {
    Application->ShowException(Error);
  }
}

template <typename TCall> bool Guarded(bool Otherwise, TCall Call) {
  try {
    return Call();
  } catch (const std::exception& Error) {
    Application->ShowException(Error);
    return Otherwise;
  }
}

} // namespace

TShiftState ShiftStateOf(const THeld& Held, bool DoubleClick) {
  TShiftState Shift;
  if (Held.Shift) Shift = Shift | ssShift;
  if (Held.Ctrl) Shift = Shift | ssCtrl;
  if (Held.Alt) Shift = Shift | ssAlt;
  if (Held.Left) Shift = Shift | ssLeft;
  if (Held.Right) Shift = Shift | ssRight;
  if (Held.Middle) Shift = Shift | ssMiddle;
  if (DoubleClick) Shift = Shift | ssDouble;
  return Shift;
}

void ReportMouse(TForm& Form, const TMouseInput& Input) {
  NoteActivity();
  Guarded([&] { Form.RouteMouse(Input); });
}

void ReportKeyDown(TForm& Form, Word Key, TShiftState Shift) {
  NoteActivity();
  Guarded([&] { Form.OnKeyDown(&Form, Key, Shift); });
}

void ReportResized(TForm& Form) {
  NoteActivity();
  Guarded([&] { Form.OnResize(&Form); });
}

void ReportFrameChanged(TForm& Form) { Form.ApplySizeLimits(); }

// A handler that fails keeps the window. A request that comes while the box
// of an earlier one is up is answered inside that box's loop, with a box and
// a share of the stack of its own; thousands at once (a script that posts
// them) would run out of stack and end the program they could not close.
bool ReportCloseRequest(TForm& Form) {
  constexpr int MostAnsweredAtOnce = 64;
  static int BeingAnswered = 0;
  NoteActivity();
  if (BeingAnswered == MostAnsweredAtOnce) return false;
  ++BeingAnswered;
  const bool MayClose = Guarded(false, [&] {
    if (!Form.QueryClose()) return false;
    Form.Hide();
    if (Application->MainForm() == &Form) Application->Terminate();
    return true;
  });
  --BeingAnswered;
  return MayClose;
}

// A handler that fails lets the session end.
bool ReportSessionEnding(bool Interactive) {
  return Guarded(true, [&] { return Application->SessionMayEnd(Interactive); });
}

void ReportPaint(TPaintBox& Box, TCanvas& Canvas) {
  Guarded([&] { Box.Paint(Canvas); });
}

void ReportTick(TTimer& Timer) {
  Guarded([&] { Timer.Tick(); });
}

void ReportQuitTaken(TApplication& Application) { Application.TerminatedMark = true; }

void ReportWindowEvent(TWindowEvent) { NoteActivity(); }

void ReportPointerMotion() { NoteActivity(); }
