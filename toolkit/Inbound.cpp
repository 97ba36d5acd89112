// SPDX-License-Identifier: MIT
#include "Inbound.h"

#include "Activity.h"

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
  Form.RouteMouse(Input);
}

void ReportKeyDown(TForm& Form, Word Key, TShiftState Shift) {
  NoteActivity();
  Form.OnKeyDown(&Form, Key, Shift);
}

void ReportResized(TForm& Form) {
  NoteActivity();
  Form.OnResize(&Form);
}

bool ReportCloseRequest(TForm& Form) {
  NoteActivity();
  if (!Form.QueryClose()) return false;
  Form.Hide();
  if (Application->MainForm() == &Form) Application->Terminate();
  return true;
}

bool ReportSessionEnding(bool Interactive) { return Application->SessionMayEnd(Interactive); }

void ReportPaint(TPaintBox& Box, TCanvas& Canvas) { Box.Paint(Canvas); }

void ReportTick(TTimer& Timer) { Timer.Tick(); }

void ReportQuitTaken(TApplication& Application) { Application.TerminatedMark = true; }

void ReportWindowEvent(TWindowEvent) { NoteActivity(); }

void ReportPointerMotion() { NoteActivity(); }
