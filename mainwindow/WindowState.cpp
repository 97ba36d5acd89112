// SPDX-License-Identifier: MIT
#include "UnitMain.h"

TFormMain* FormMain = nullptr;

bool AllowClose = false;
bool FileMouseDown = false;
bool MenuActive = false;
bool FormAboveMinSize = false;
// The measures from here to QuitPanelMinTop are 0 until FormMainOnCreate reads them from the
// controls.
int QuitPanelWidth = 0;
int QuitPanelHeight = 0;
int QuitPanelHalfWidth = 0;
int QuitPanelHalfHeight = 0;
int MenuItemsRight = 0;
// The smallest Top the evasion step slides the panel to; it grows while a mouse press holds the
// dropdown open.
int QuitPanelMinTop = 0;
// Null until FormMainOnCreate fills slots 1 and 2.
std::array<TBitmap*, 3> Glyphs = {};
AnsiString CaptionDontExit = AnsiString::Constant("       Don't Exit");
AnsiString CaptionExit = AnsiString::Constant("       Exit");

// The window state holds its initial values from the outset.
void UnitMainInitialization() {}

void UnitMainFinalization() {
  CaptionExit.Release();
  CaptionDontExit.Release();
}
