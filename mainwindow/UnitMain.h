// SPDX-License-Identifier: MIT
// The program's one window and the state its handlers share.
#pragma once

#include "Button.h"
#include "Forms.h"
#include "PaintBox.h"
#include "Panels.h"
#include "Timer.h"

#include <array>

class TFormMain : public TForm {
public:
  // Builds the window from its definition: the controls, their properties
  // and the bindings of the handlers below to their events.
  explicit TFormMain(TComponent* Owner);

  TPanel* PanelMainMenuFile = nullptr;
  TPanel* PanelMainMenuFileItems = nullptr;
  TPanel* PanelMainMenuFileExit1 = nullptr;
  TPanel* PanelMainMenuFileExit2 = nullptr;
  TPanel* PanelButtonQuit = nullptr;
  TPaintBox* PaintBoxDontExit = nullptr;
  TPaintBox* PaintBoxExit = nullptr;
  TButton* ButtonQuit = nullptr;
  TTimer* TimerMousePos = nullptr;

  void FormMainOnCreate(TObject* Sender);
  void FormMainOnResize(TObject* Sender);
  void FormMainOnCloseQuery(TObject* Sender, bool& CanClose);
  void PanelButtonQuitOnMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void FormMainOnMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void FormMainOnKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void FormMainOnMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PaintBoxGlyphOnPaint(TObject* Sender);
  void PaintBoxGlyphOnMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void PanelMainMenuFileOnMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                    int Y);
  void PanelMainMenuFileOnMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                  int Y);
  void PanelMainMenuFileOnMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void PanelMainMenuFileExitOnMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void ButtonQuitOnClick(TObject* Sender);
  void TimerMousePosOnTimer(TObject* Sender);

  // Closes the simulated menu from outside it.
  void MenuDismissal();
};

extern TFormMain* FormMain;

// The window state shared by the handlers.
extern bool AllowClose;
extern bool FileMouseDown;
extern bool MenuActive;
extern bool FormAboveMinSize;
extern int QuitPanelWidth;
extern int QuitPanelHeight;
extern int QuitPanelHalfWidth;
extern int QuitPanelHalfHeight;
extern int MenuItemsRight;
extern int QuitPanelMinTop;
extern std::array<TBitmap*, 3> Glyphs; // indexed by a glyph box's Tag: 1 and 2
extern AnsiString CaptionDontExit;
extern AnsiString CaptionExit;

void UnitMainInitialization();
void UnitMainFinalization();
