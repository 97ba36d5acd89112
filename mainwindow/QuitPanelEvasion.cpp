// SPDX-License-Identifier: MIT
// The Exit button's panel keeps away from the pointer: it slides a step away
// on each axis where the pointer is off its centre, and when it is pinned in
// a corner it jumps out instead, so that one of its edges lands on the
// pointer. X and Y stay as given; every other value is read afresh, so each
// test sees the moves made before it.

#include "UnitMain.h"

#include "Screen.h"

namespace {

constexpr int TimerStep = 5;
constexpr int EventStep = 1;

} // namespace

void TFormMain::PanelButtonQuitOnMouseMove(TObject* Sender, TShiftState, int X, int Y) {
  if (MenuActive) MenuDismissal();
  TPanel* Panel = PanelButtonQuit;

  // The right-hand corners weigh QuitPanelHeight - X against the vertical
  // measure: the panel's height, not its width, on purpose.
  if (Panel->Left() == 0 && Panel->Top() <= QuitPanelMinTop) {
    if (X < Y)
      Panel->SetLeft(Panel->Left() + X);
    else
      Panel->SetTop(Panel->Top() + Y);
    return;
  }
  if (Panel->Left() == 0 && ClientHeight() == Panel->Top() + QuitPanelHeight) {
    if (X < QuitPanelHeight - Y)
      Panel->SetLeft(Panel->Left() + X);
    else
      Panel->SetTop(Panel->Top() + Y - QuitPanelHeight);
    return;
  }
  if (ClientWidth() == Panel->Left() + QuitPanelWidth && Panel->Top() <= QuitPanelMinTop) {
    if (X > QuitPanelHeight - Y)
      Panel->SetLeft(Panel->Left() + X - QuitPanelWidth);
    else
      Panel->SetTop(Panel->Top() + Y);
    return;
  }
  if (ClientWidth() == Panel->Left() + QuitPanelWidth &&
      ClientHeight() == Panel->Top() + QuitPanelHeight) {
    if (X > Y)
      Panel->SetLeft(Panel->Left() + X - QuitPanelWidth);
    else
      Panel->SetTop(Panel->Top() + Y - QuitPanelHeight);
    return;
  }

  const int Step = Sender == TimerMousePos ? TimerStep : EventStep;
  if (X < QuitPanelHalfWidth && ClientWidth() > Panel->Left() + QuitPanelWidth) {
    Panel->SetLeft(Panel->Left() + Step);
    if (ClientWidth() < Panel->Left() + QuitPanelWidth)
      Panel->SetLeft(ClientWidth() - QuitPanelWidth);
  }
  if (X > QuitPanelHalfWidth && Panel->Left() > 0) {
    Panel->SetLeft(Panel->Left() - Step);
    if (Panel->Left() < 0) Panel->SetLeft(0);
  }
  if (Y < QuitPanelHalfHeight && ClientHeight() > Panel->Top() + QuitPanelHeight) {
    Panel->SetTop(Panel->Top() + Step);
    if (ClientHeight() < Panel->Top() + QuitPanelHeight)
      Panel->SetTop(ClientHeight() - QuitPanelHeight);
  }
  if (Y > QuitPanelHalfHeight && Panel->Top() > QuitPanelMinTop) {
    Panel->SetTop(Panel->Top() - Step);
    if (Panel->Top() < QuitPanelMinTop) Panel->SetTop(QuitPanelMinTop);
  }
}

// Polls the pointer, also while it is over the button itself, which gives
// the panel no moves of its own. The pointer may rest on the button once the
// window has been seen larger than its minimum size since the last resize.
void TFormMain::TimerMousePosOnTimer(TObject*) {
  const std::optional<TPoint> Pointer = Mouse->CursorPos();
  if (!Pointer) return;
  const TPoint P = PanelButtonQuit->ScreenToClient(*Pointer);
  if (P.X < 0 || P.X > PanelButtonQuit->Width() || P.Y < 0 || P.Y > PanelButtonQuit->Height())
    return;
  const bool OnButton = ButtonQuit->Left() < P.X &&
                        P.X < ButtonQuit->Left() + ButtonQuit->Width() && ButtonQuit->Top() < P.Y &&
                        P.Y < ButtonQuit->Top() + ButtonQuit->Height();
  if (FormAboveMinSize && OnButton) return;
  PanelButtonQuitOnMouseMove(TimerMousePos, TShiftState(), P.X, P.Y);
}

void TFormMain::FormMainOnMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  if (Width() > Constraints()->MinWidth() && Height() > Constraints()->MinHeight())
    FormAboveMinSize = true;
  const int PanelX = X - PanelButtonQuit->Left();
  const int PanelY = Y - PanelButtonQuit->Top();
  if (0 < PanelX && PanelX < QuitPanelWidth && 0 < PanelY && PanelY < QuitPanelHeight)
    PanelButtonQuitOnMouseMove(Sender, Shift, PanelX, PanelY);
  if (!MenuActive) PanelMainMenuFile->SetBevelOuter(bvNone);
}
