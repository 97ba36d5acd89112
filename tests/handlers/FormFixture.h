// SPDX-License-Identifier: MIT
// A fresh main window for each test, built from its definition as the
// program builds it, with the window state back at its initial values.
#pragma once

#include "Application.h"
#include "Program.h"
#include "UnitMain.h"

#include <QTest>

inline void ResetWindowState() {
  AllowClose = false;
  FileMouseDown = false;
  MenuActive = false;
  FormAboveMinSize = false;
  QuitPanelWidth = QuitPanelHeight = QuitPanelHalfWidth = QuitPanelHalfHeight = 0;
  MenuItemsRight = QuitPanelMinTop = 0;
  // The program keeps its glyphs to the end; a test that makes many windows frees them.
  delete Glyphs[1];
  delete Glyphs[2];
  Glyphs = {};
}

// Destroys any window of an earlier test and creates and shows a new one.
inline void CreateFreshForm() {
  Application->DestroyForms();
  FormMain = nullptr;
  ResetWindowState();
  Application->CreateForm(FormMain);
  FormMain->Show();
  QVERIFY(QTest::qWaitForWindowExposed(FormMain));
}

// Sizes the client area, which centres the quit panel again.
inline void SetClientSize(int Width, int Height) {
  FormMain->SetClientWidth(Width);
  FormMain->SetClientHeight(Height);
  QCOMPARE(FormMain->ClientWidth(), Width);
  QCOMPARE(FormMain->ClientHeight(), Height);
}

// The window most handler cases start from: a client area of 800 x 500 and
// the live poll silenced, so that only the calls a test makes move the panel.
inline void CreateQuietForm() {
  CreateFreshForm();
  FormMain->TimerMousePos->blockSignals(true);
  SetClientSize(800, 500);
  QCOMPARE(QuitPanelMinTop, 18);
}

// Gives a test its own application object, so that one test's terminated
// mark cannot end another's loop.
class FreshApplication {
public:
  FreshApplication() : Previous(Application) { Application = &Own; }
  ~FreshApplication() {
    Own.DestroyForms();
    FormMain = nullptr;
    Application = Previous;
  }
  FreshApplication(const FreshApplication&) = delete;
  FreshApplication& operator=(const FreshApplication&) = delete;

private:
  TApplication Own;
  TApplication* Previous;
};

#define TOUGHLUCK_TEST_MAIN(TestClass)                                                             \
  int main(int argc, char** argv) {                                                                \
    TPlatform Platform(argc, argv);                                                                \
    TestClass Test;                                                                                \
    return QTest::qExec(&Test, argc, argv);                                                        \
  }
