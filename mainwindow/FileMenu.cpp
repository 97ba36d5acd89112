// SPDX-License-Identifier: MIT
// A File menu made of panels. Whichever entry is highlighted reads
// "Don't Exit" with the closed-door glyph; the other reads "Exit". When the
// highlight moves, the captions and glyphs trade places, so the highlight
// never rests on an entry that says Exit. A press on an entry only closes
// the menu.

#include "UnitMain.h"

#include "Keys.h"

namespace {

void PaintItem(TPanel* Item, TColor Color, TColor TextColor, const AnsiString& Caption) {
  Item->SetColor(Color);
  Item->Font()->SetColor(TextColor);
  Item->SetCaption(Caption);
}

} // namespace

// The raised edge is only for an idle menu. FormMainOnMouseMove takes it away again when the
// pointer moves over the window itself.
void TFormMain::PanelMainMenuFileOnMouseMove(TObject*, TShiftState, int, int) {
  if (!FileMouseDown && !MenuActive) PanelMainMenuFile->SetBevelOuter(bvRaised);
}

// Opens the dropdown with neither entry highlighted. MenuActive is left alone here and changes on
// release, which decides whether the dropdown stays.
void TFormMain::PanelMainMenuFileOnMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
  FileMouseDown = true;
  PanelMainMenuFile->SetBevelOuter(bvLowered);
  PanelMainMenuFileItems->Show();
  PaintBoxDontExit->SetParent(PanelMainMenuFileExit1);
  PaintItem(PanelMainMenuFileExit1, clBtnFace, clBtnText, CaptionDontExit);
  PaintBoxExit->SetParent(PanelMainMenuFileExit2);
  PaintItem(PanelMainMenuFileExit2, clBtnFace, clBtnText, CaptionExit);
  // While the dropdown is open, the quit panel's upper limit is the dropdown's lower edge: Top 20
  // and Height 40 would give 60. It must be set before the test below, which compares against it.
  QuitPanelMinTop = PanelMainMenuFileItems->Top() + PanelMainMenuFileItems->Height();
  // A quit panel lying under the open dropdown is pushed down below it.
  if (PanelButtonQuit->Left() < MenuItemsRight && PanelButtonQuit->Top() < QuitPanelMinTop)
    PanelButtonQuit->SetTop(QuitPanelMinTop);
}

// The first click turns MenuActive on and leaves the dropdown open; the second turns it off, hides
// the dropdown and gives the quit panel the space under it back.
void TFormMain::PanelMainMenuFileOnMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  FileMouseDown = false;
  MenuActive = !MenuActive;
  if (!MenuActive) {
    PanelMainMenuFile->SetBevelOuter(bvRaised);
    PanelMainMenuFileItems->Hide();
    QuitPanelMinTop = PanelMainMenuFile->Top() + PanelMainMenuFile->Height();
  }
}

void TFormMain::FormMainOnMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
  if (MenuActive) MenuDismissal();
}

// The sender's Tag picks the entry to highlight, and another Tag changes nothing. The key handler
// and the glyph boxes call this too, so Sender must be a TControl. Each glyph box is moved to the
// entry whose caption it belongs to.
void TFormMain::PanelMainMenuFileExitOnMouseMove(TObject* Sender, TShiftState, int, int) {
  switch (static_cast<TControl*>(Sender)->Tag()) {
  case 1:
    PaintBoxDontExit->SetParent(PanelMainMenuFileExit1);
    PaintBoxExit->SetParent(PanelMainMenuFileExit2);
    PaintItem(PanelMainMenuFileExit1, clNavy, clCaptionText, CaptionDontExit);
    PaintItem(PanelMainMenuFileExit2, clBtnFace, clBtnText, CaptionExit);
    break;
  case 2:
    PaintBoxDontExit->SetParent(PanelMainMenuFileExit2);
    PaintBoxExit->SetParent(PanelMainMenuFileExit1);
    PaintItem(PanelMainMenuFileExit1, clBtnFace, clBtnText, CaptionExit);
    PaintItem(PanelMainMenuFileExit2, clNavy, clCaptionText, CaptionDontExit);
    break;
  default:
    break;
  }
}

// A glyph box covers part of its entry and gets the pointer moves there. Its parent is looked up
// on each call because highlighting moves the boxes between the entries.
void TFormMain::PaintBoxGlyphOnMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  PanelMainMenuFileExitOnMouseMove(static_cast<TControl*>(Sender)->Parent(), Shift, X, Y);
}

// The Tag must be 1 or 2, as slot 0 of Glyphs holds no bitmap, and FormMainOnCreate must have
// loaded the two.
void TFormMain::PaintBoxGlyphOnPaint(TObject* Sender) {
  auto* Box = static_cast<TPaintBox*>(Sender);
  Box->Canvas()->Draw(0, 0, Glyphs[Box->Tag()]);
}

void TFormMain::FormMainOnKeyDown(TObject*, Word& Key, TShiftState Shift) {
  // Other bits of Shift are dropped, so that they cannot keep a plain key from being recognised.
  const TShiftState Modifiers = Shift & (ssShift | ssAlt | ssCtrl);
  if (Modifiers.Empty()) {
    // Enter works only on an active menu: it opens the dropdown with the first entry highlighted,
    // or closes it and ends the active state.
    if (Key == VK_RETURN && MenuActive) {
      PanelMainMenuFileItems->SetVisible(!PanelMainMenuFileItems->Visible());
      if (PanelMainMenuFileItems->Visible()) {
        PanelMainMenuFileExitOnMouseMove(PanelMainMenuFileExit1, TShiftState(), 0, 0);
      } else {
        PanelMainMenuFile->SetBevelOuter(bvNone);
        MenuActive = false;
      }
    } else if (Key == VK_ESCAPE) {
      if (PanelMainMenuFileItems->Visible()) {
        PanelMainMenuFileItems->Hide();
      } else {
        PanelMainMenuFile->SetBevelOuter(bvNone);
        MenuActive = false;
      }
    } else if (Key == VK_UP) {
      PanelMainMenuFileExitOnMouseMove(PanelMainMenuFileExit1, TShiftState(), 0, 0);
    } else if (Key == VK_DOWN) {
      PanelMainMenuFileExitOnMouseMove(PanelMainMenuFileExit2, TShiftState(), 0, 0);
    }
  } else if (Modifiers == ssAlt) {
    MenuActive = !MenuActive;
    PanelMainMenuFile->SetBevelOuter(MenuActive ? bvLowered : bvNone);
  }
  QuitPanelMinTop = PanelMainMenuFile->Top() + PanelMainMenuFile->Height();
}
