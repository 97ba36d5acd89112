// SPDX-License-Identifier: MIT
#include "UnitMain.h"

#include "FormMain.definition.h"
#include "Screen.h"

TFormMain::TFormMain(TComponent* Owner) : TForm(Owner) { LoadFormMain(*this); }

// Works through the global FormMain, which must already point to this window when the event comes.
void TFormMain::FormMainOnCreate(TObject* Sender) {
  FormMain->SetLeft(Screen->DesktopWidth() / 10);
  FormMain->SetWidth((Screen->DesktopWidth() * 8) / 10);
  FormMain->SetTop(Screen->DesktopHeight() / 10);
  FormMain->SetHeight((Screen->DesktopHeight() * 8) / 10);
  MenuItemsRight = PanelMainMenuFileItems->Left() + PanelMainMenuFileItems->Width();
  QuitPanelMinTop = PanelMainMenuFile->Top() + PanelMainMenuFile->Height();
  QuitPanelWidth = PanelButtonQuit->Width();
  // For a panel of 153 x 89 the smallest window is 459 x 267, and the halves round down to 76 and
  // 44.
  Constraints()->SetMinWidth(3 * QuitPanelWidth);
  QuitPanelHalfWidth = QuitPanelWidth / 2;
  QuitPanelHeight = PanelButtonQuit->Height();
  Constraints()->SetMinHeight(3 * QuitPanelHeight);
  QuitPanelHalfHeight = QuitPanelHeight / 2;
  // The indices match the Tags of the glyph boxes; slot 0 stays null.
  Glyphs[1] = new TBitmap;
  Glyphs[1]->LoadFromResourceName("DONTEXIT");
  Glyphs[2] = new TBitmap;
  Glyphs[2]->LoadFromResourceName("EXIT");
  // Comes last because centring needs the half sizes worked out above.
  FormMainOnResize(Sender);
}

// Centres the panel: a client width of 800 gives 400 - 76 = 324. Clearing the flag makes the poll
// dodge even over the button until a mouse move finds the window above its minimum size.
void TFormMain::FormMainOnResize(TObject*) {
  PanelButtonQuit->SetLeft(ClientWidth() / 2 - QuitPanelHalfWidth);
  PanelButtonQuit->SetTop(ClientHeight() / 2 - QuitPanelHalfHeight);
  FormAboveMinSize = false;
}

void TFormMain::MenuDismissal() {
  FileMouseDown = false;
  MenuActive = false;
  PanelMainMenuFile->SetBevelOuter(bvNone);
  PanelMainMenuFileItems->Hide();
  QuitPanelMinTop = PanelMainMenuFile->Top() + PanelMainMenuFile->Height();
}
