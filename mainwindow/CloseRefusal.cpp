// SPDX-License-Identifier: MIT
// Every request to close the window is refused until the Exit button has been
// clicked; refused or not, the panel then jumps by the pointer's offset so
// that one of its edges lands on the pointer.

#include "UnitMain.h"

#include "Application.h"
#include "Screen.h"

void TFormMain::FormMainOnCloseQuery(TObject* Sender, bool& CanClose) {
  CanClose = AllowClose;
  if (!AllowClose)
    Application->MessageBox(
        AnsiString("Tough luck!   It's not that easy to terminate this program."),
        ExtractFileName(Application->ExeName()), MB_ICONERROR);
  Application->ProcessMessages();

  // Without a pointer position there is nothing to jump from.
  std::optional<TPoint> Pointer = Mouse->CursorPos();
  if (!Pointer) return;
  const TPoint P = PanelButtonQuit->ScreenToClient(*Pointer);
  TPanel* Panel = PanelButtonQuit;
  if (P.X < QuitPanelHalfWidth && ClientWidth() > Panel->Left() + QuitPanelWidth)
    Panel->SetLeft(Panel->Left() + P.X);
  if (P.X > QuitPanelHalfWidth && Panel->Left() > 0)
    Panel->SetLeft(Panel->Left() - (Panel->Width() - P.X));
  if (P.Y < QuitPanelHalfHeight && ClientHeight() > Panel->Top() + QuitPanelHeight)
    Panel->SetTop(Panel->Top() + P.Y);
  if (P.Y > QuitPanelHalfHeight && Panel->Top() > QuitPanelMinTop)
    Panel->SetTop(Panel->Top() - (Panel->Height() - P.Y));
  Application->ProcessMessages();

  Pointer = Mouse->CursorPos();
  if (!Pointer) return;
  const TPoint Again = PanelButtonQuit->ScreenToClient(*Pointer);
  PanelButtonQuitOnMouseMove(Sender, TShiftState(), Again.X, Again.Y);
}

void TFormMain::ButtonQuitOnClick(TObject*) {
  AllowClose = true;
  Application->Terminate();
}
