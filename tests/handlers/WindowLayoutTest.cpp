// SPDX-License-Identifier: MIT
// The window definition as built, centring on resize, the minimum size, and
// the menu dismissal.

#include "FormFixture.h"
#include "QtNative.h"

#include <QWindow>

// Starts each test from a fresh main form, compares its controls with the definition, and then
// drives it by setting sizes, positions and globals directly. Several tests first put the panel or
// a global into a state that the expected result contradicts, so that a pass shows the code under
// test did the work. Most expected positions come from one rule: half the client size less half
// the quit panel's, where 153 by 89 gives the halves 76 and 44.
class WindowLayoutTest : public QObject {
  Q_OBJECT
private slots:
  void init() { CreateFreshForm(); }

  void DefinitionBuildsEveryControl() {
    TFormMain* F = FormMain;
    QCOMPARE(F->Caption(), AnsiString(" How on earth can this damned program be terminated ?"));
    struct Bounds {
      const char* Name;
      TControl* Control;
      TControl* Parent;
      // A Left of -1 leaves both Left and Top unchecked: the quit panel's place depends on the
      // client size, which the resize tests cover.
      int Left, Top, Width, Height, Tag;
      bool Visible;
    };
    // The button has 32 pixels on every side within its panel: 32 + 89 + 32 = 153 and 32 + 25 + 32
    // = 89. The dropdown ends at 19 + 39 = 58, the value that later tests give QuitPanelMinTop for
    // an open menu.
    const Bounds Table[] = {
        {"PanelButtonQuit", F->PanelButtonQuit, F, -1, -1, 153, 89, 0, true},
        {"ButtonQuit", F->ButtonQuit, F->PanelButtonQuit, 32, 32, 89, 25, 0, true},
        {"PanelMainMenuFileItems", F->PanelMainMenuFileItems, F, 1, 19, 87, 39, 0, false},
        {"PanelMainMenuFileExit1", F->PanelMainMenuFileExit1, F->PanelMainMenuFileItems, 2, 2, 82,
         16, 1, true},
        {"PaintBoxDontExit", F->PaintBoxDontExit, F->PanelMainMenuFileExit1, 0, 0, 16, 16, 1, true},
        {"PanelMainMenuFileExit2", F->PanelMainMenuFileExit2, F->PanelMainMenuFileItems, 2, 21, 82,
         16, 2, true},
        {"PaintBoxExit", F->PaintBoxExit, F->PanelMainMenuFileExit2, 0, 0, 16, 16, 2, true},
        {"PanelMainMenuFile", F->PanelMainMenuFile, F, 0, 0, 28, 18, 0, true},
    };
    for (const Bounds& B : Table) {
      // The first failed check ends the whole test function, and the name passed along tells which
      // row it was.
      QVERIFY2(B.Control->Parent() == B.Parent, B.Name);
      if (B.Left >= 0) QVERIFY2(B.Control->Left() == B.Left && B.Control->Top() == B.Top, B.Name);
      QVERIFY2(B.Control->Width() == B.Width && B.Control->Height() == B.Height, B.Name);
      QVERIFY2(B.Control->Tag() == B.Tag, B.Name);
      QVERIFY2(B.Control->Visible() == B.Visible, B.Name);
    }
    QCOMPARE(F->PanelMainMenuFile->Caption(), AnsiString("File"));
    QCOMPARE(F->PanelMainMenuFileExit1->Caption(), AnsiString("       Don't Exit"));
    QCOMPARE(F->PanelMainMenuFileExit2->Caption(), AnsiString("       Exit"));
    QCOMPARE(F->PanelMainMenuFile->BevelOuter(), bvNone);
    QCOMPARE(F->PanelMainMenuFileItems->BevelOuter(), bvRaised);
    QCOMPARE(F->PanelButtonQuit->BevelOuter(), bvNone);
    QCOMPARE(F->TimerMousePos->Interval(), 10);
  }

  void ControlsStackInDefinitionOrder() {
    const std::vector<TControl*>& Children = FormMain->Controls();
    const auto Position = [&](TControl* Control) {
      return std::find(Children.begin(), Children.end(), Control) - Children.begin();
    };
    // A higher index counts as nearer the front: the quit panel is lowest, the dropdown lies over
    // it, and the File panel comes after both.
    QVERIFY(Position(FormMain->PanelButtonQuit) < Position(FormMain->PanelMainMenuFileItems));
    QVERIFY(Position(FormMain->PanelMainMenuFileItems) < Position(FormMain->PanelMainMenuFile));
  }

  void ResizeCentresThePanel_data() {
    QTest::addColumn<int>("ClientWidth");
    QTest::addColumn<int>("ClientHeight");
    QTest::addColumn<int>("Left");
    QTest::addColumn<int>("Top");
    // The two halves are cut to whole pixels before the subtraction: 800 / 2 - 76 = 324 and 500 /
    // 2 - 44 = 206. Halving the difference instead would give (800 - 153) / 2 = 323 and fail this
    // row.
    QTest::newRow("800 x 500") << 800 << 500 << 324 << 206;
    QTest::newRow("801 x 501, remainders dropped") << 801 << 501 << 324 << 206;
    QTest::newRow("1000 x 700") << 1000 << 700 << 424 << 306;
  }
  void ResizeCentresThePanel() {
    QFETCH(int, ClientWidth);
    QFETCH(int, ClientHeight);
    // Moves the panel far off centre and raises the flag, so that the position and the false
    // checked below can only come from the resize.
    FormMain->PanelButtonQuit->SetLeft(-40);
    FormMain->PanelButtonQuit->SetTop(900);
    FormAboveMinSize = true;
    SetClientSize(ClientWidth, ClientHeight);
    QFETCH(int, Left);
    QFETCH(int, Top);
    QCOMPARE(FormMain->PanelButtonQuit->Left(), Left);
    QCOMPARE(FormMain->PanelButtonQuit->Top(), Top);
    QCOMPARE(FormAboveMinSize, false);
  }

  void ResizeLeavesTheDropdownLimitAlone() {
    // 58 is the limit while the dropdown is open; a resize that put it back to 18 would fail here.
    QuitPanelMinTop = 58;
    SetClientSize(800, 500);
    QCOMPARE(QuitPanelMinTop, 58);
  }

  void WindowCannotShrinkBelowItsMinimumOuterSize() {
    FormMain->SetWidth(300);
    FormMain->SetHeight(100);
    // The minimum is three times the quit panel each way: 3 * 153 = 459 and 3 * 89 = 267.
    QCOMPARE(FormMain->Width(), 459);
    QCOMPARE(FormMain->Height(), 267);
    QCOMPARE(FormMain->PanelButtonQuit->Left(), FormMain->ClientWidth() / 2 - 76);
  }

  // As when a window manager, or the X server without one, applies another
  // program's resize without the size limits: the outer size comes back to
  // the minimum, the client size to the desktop's.
  void WindowResizedFromOutsideTakesItsLimitsBack() {
    // A pair of -1 is not compared. The first row is checked by outer size, the others by client
    // size; the last lies within the limits and has to stay as imposed.
    const struct {
      QSize Imposed;
      int Width, Height, ClientWidth, ClientHeight;
    } Cases[] = {
        {QSize(100, 100), 459, 267, -1, -1},
        {QSize(10000, 10000), -1, -1, 1920, 1080},
        {QSize(700, 400), -1, -1, 700, 400},
    };
    for (const auto& C : Cases) {
      FormAboveMinSize = true;
      // Resizes the native window beneath the widget instead of calling the form's own setters.
      WidgetOf(FormMain)->windowHandle()->resize(C.Imposed);
      if (C.Width > 0) {
        // The correction arrives through events, so these checks retry while the event loop runs.
        // The panel is compared only after the size has settled.
        QTRY_COMPARE(FormMain->Width(), C.Width);
        QTRY_COMPARE(FormMain->Height(), C.Height);
      } else {
        QTRY_COMPARE(FormMain->ClientWidth(), C.ClientWidth);
        QTRY_COMPARE(FormMain->ClientHeight(), C.ClientHeight);
      }
      QCOMPARE(FormMain->PanelButtonQuit->Left(), FormMain->ClientWidth() / 2 - 76);
      QCOMPARE(FormMain->PanelButtonQuit->Top(), FormMain->ClientHeight() / 2 - 44);
      QCOMPARE(FormAboveMinSize, false);
    }
  }

  void ControlsMoveUnclampedAndReadBackAtOnce() {
    TPanel* Panel = FormMain->PanelButtonQuit;
    // The first two places lie outside the client area, yet the setters must store them as given
    // and without waiting for events. Any limit on the panel's position, such as QuitPanelMinTop,
    // therefore has to be applied by the caller.
    for (const QPoint Where : {QPoint(-50, -30), QPoint(5000, 4000), QPoint(0, 18)}) {
      Panel->SetLeft(Where.x());
      Panel->SetTop(Where.y());
      QCOMPARE(Panel->Left(), Where.x());
      QCOMPARE(Panel->Top(), Where.y());
    }
  }

  void MenuDismissalClosesTheOpenDropdown() {
    FileMouseDown = true;
    MenuActive = true;
    FormMain->PanelMainMenuFile->SetBevelOuter(bvLowered);
    FormMain->PanelMainMenuFileItems->Show();
    QuitPanelMinTop = 58;
    // A place clear of the open dropdown, which ends at 58. Dismissal lowers the limit to 18, the
    // File panel's height, but must leave the panel where it is.
    FormMain->PanelButtonQuit->SetLeft(10);
    FormMain->PanelButtonQuit->SetTop(60);

    FormMain->MenuDismissal();

    QCOMPARE(FileMouseDown, false);
    QCOMPARE(MenuActive, false);
    QCOMPARE(FormMain->PanelMainMenuFile->BevelOuter(), bvNone);
    QCOMPARE(FormMain->PanelMainMenuFileItems->Visible(), false);
    QCOMPARE(QuitPanelMinTop, 18);
    QCOMPARE(FormMain->PanelButtonQuit->Left(), 10);
    QCOMPARE(FormMain->PanelButtonQuit->Top(), 60);
  }
};

TOUGHLUCK_TEST_MAIN(WindowLayoutTest)
#include "WindowLayoutTest.moc"
