// SPDX-License-Identifier: MIT
// The Exit button's panel keeping away from the pointer: the evasion step,
// the 10 ms poll and the window's own mouse moves, on a client area of
// 800 x 500 where the panel's band runs from Left 0 to 647 and from Top 18
// to 411.

#include "FormFixture.h"

#include <QRandomGenerator>
#include <cstdlib>

namespace {

// Who runs the evasion step: the poll steps 5 pixels, anyone else 1.
enum class TCaller { Timer, Panel, Window };

// The evasion step picks its step size by its sender, so the tests pass the real objects and not
// just any pointer.
TObject* SenderOf(TCaller Caller) {
  switch (Caller) {
  case TCaller::Timer:
    return FormMain->TimerMousePos;
  case TCaller::Panel:
    return FormMain->PanelButtonQuit;
  case TCaller::Window:
    return FormMain;
  }
  // Reached only with a value outside the enumeration, since each of the three cases returns.
  return nullptr;
}

// Restates the corner rule for the random test. The left, right and bottom edges must match
// exactly, but any Top at or above the limit counts as the top. It reads QuitPanelMinTop, so the
// limit has to be set before the call.
bool InCorner(int Left, int Top) {
  const bool AtLeft = Left == 0;
  const bool AtRight = Left + QuitPanelWidth == FormMain->ClientWidth();
  const bool AtTop = Top <= QuitPanelMinTop;
  const bool AtBottom = Top + QuitPanelHeight == FormMain->ClientHeight();
  return (AtLeft || AtRight) && (AtTop || AtBottom);
}

} // namespace

// Lets the enumeration serve as a test data column. It has to stand outside any named or unnamed
// namespace.
Q_DECLARE_METATYPE(TCaller)

class QuitPanelEvasionTest : public QObject {
  Q_OBJECT
private slots:
  // Qt Test runs this before every data row, so each row gets its own window. The two sizes are
  // checked because the rows' numbers are worked out from them: 800 - 153 = 647 and 500 - 89 =
  // 411.
  void init() {
    CreateQuietForm();
    QCOMPARE(QuitPanelWidth, 153);
    QCOMPARE(QuitPanelHeight, 89);
  }

  void EvasionStep_data() {
    QTest::addColumn<int>("Left");
    QTest::addColumn<int>("Top");
    QTest::addColumn<int>("MinTop");
    QTest::addColumn<bool>("MenuEngaged");
    QTest::addColumn<TCaller>("Caller");
    QTest::addColumn<int>("X");
    QTest::addColumn<int>("Y");
    QTest::addColumn<int>("NewLeft");
    QTest::addColumn<int>("NewTop");
    QTest::addColumn<int>("NewMinTop");
    const auto Row = [](const char* Name, int Left, int Top, int X, int Y, int NewLeft, int NewTop,
                        TCaller Caller = TCaller::Timer) {
      QTest::newRow(Name) << Left << Top << 18 << false << Caller << X << Y << NewLeft << NewTop
                          << 18;
    };
    Row("top-left: left edge to the pointer", 0, 18, 10, 40, 10, 18);
    Row("top-left: tie jumps down", 0, 18, 30, 30, 0, 48);
    Row("top-left: top edge to the pointer", 0, 18, 100, 80, 0, 98);
    Row("top-left: pointer on the top row, zero jump", 0, 18, 50, 0, 0, 18);
    Row("top-left: above the limit counts as the top", 0, 5, 10, 40, 10, 5);
    Row("bottom-left: left edge to the pointer", 0, 411, 5, 40, 5, 411);
    Row("bottom-left: bottom edge to the pointer", 0, 411, 20, 80, 0, 402);
    Row("bottom-left: tie jumps up", 0, 411, 20, 69, 0, 391);
    Row("top-right: weighs the height, jumps left", 647, 18, 100, 10, 594, 18);
    Row("top-right: tie jumps down", 647, 18, 79, 10, 647, 28);
    Row("top-right: right edge to the pointer", 647, 18, 60, 60, 554, 18);
    Row("bottom-right: weighs the height, jumps left", 647, 411, 60, 50, 554, 411);
    Row("bottom-right: tie jumps up", 647, 411, 50, 50, 647, 372);
    Row("bottom-right: right edge to the pointer", 647, 411, 140, 80, 634, 411);
    Row("corner jumps do not depend on the caller", 647, 411, 140, 80, 634, 411, TCaller::Panel);
    Row("general: poll steps 5", 300, 200, 10, 10, 305, 205);
    Row("general: panel's own move steps 1", 300, 200, 10, 10, 301, 201, TCaller::Panel);
    Row("general: window's forwarding steps 1", 300, 200, 10, 10, 301, 201, TCaller::Window);
    Row("general: lower right pushes up and left", 300, 200, 140, 80, 295, 195);
    Row("general: centre point moves nothing", 300, 200, 76, 44, 300, 200);
    Row("general: centre column, upper half", 300, 200, 76, 10, 300, 205);
    Row("general: centre row, right half", 300, 200, 100, 44, 295, 200);
    Row("correction: right edge", 645, 200, 10, 50, 647, 195);
    Row("correction: Left 0", 3, 200, 100, 44, 0, 200);
    Row("correction: the limit at the top", 300, 20, 76, 80, 300, 18);
    Row("correction: bottom edge", 300, 408, 76, 0, 300, 411);
    Row("right edge in no corner: only vertical", 647, 200, 10, 10, 647, 205);
    Row("left edge in no corner: only vertical", 0, 200, 100, 80, 0, 195);
    Row("pointer outside the panel: unclamped jump", 0, 18, -50, 10, -50, 18);
    Row("negative Left is in no corner and is pushed back", -50, 18, 10, 60, -45, 18);
    QTest::newRow("dropdown open: dismissed before the corner test")
        << 0 << 58 << 58 << true << TCaller::Timer << 20 << 30 << 5 << 63 << 18;
    QTest::newRow("dropdown limit kept without an engaged menu: corner")
        << 0 << 58 << 58 << false << TCaller::Timer << 20 << 30 << 20 << 58 << 58;
  }
  void EvasionStep() {
    QFETCH(int, Left);
    QFETCH(int, Top);
    QFETCH(int, MinTop);
    QFETCH(bool, MenuEngaged);
    QFETCH(TCaller, Caller);
    QFETCH(int, X);
    QFETCH(int, Y);
    QFETCH(int, NewLeft);
    QFETCH(int, NewTop);
    QFETCH(int, NewMinTop);
    PlacePanel(Left, Top);
    QuitPanelMinTop = MinTop;
    MenuActive = MenuEngaged;
    FileMouseDown = MenuEngaged;
    FormMain->PanelMainMenuFileItems->SetVisible(MenuEngaged);

    FormMain->PanelButtonQuitOnMouseMove(SenderOf(Caller), TShiftState(), X, Y);

    QCOMPARE(PanelPosition(), TPoint(NewLeft, NewTop));
    QCOMPARE(QuitPanelMinTop, NewMinTop);
    QCOMPARE(MenuActive, false);
    QCOMPARE(FileMouseDown, false);
    QCOMPARE(FormMain->PanelMainMenuFileItems->Visible(), false);
  }

  void PollFollowsThePointer_data() {
    QTest::addColumn<int>("Left");
    QTest::addColumn<int>("Top");
    QTest::addColumn<bool>("AboveMinSize");
    QTest::addColumn<int>("X");
    QTest::addColumn<int>("Y");
    QTest::addColumn<int>("NewLeft");
    QTest::addColumn<int>("NewTop");
    QTest::newRow("top-left pixel") << 300 << 200 << false << 0 << 0 << 305 << 205;
    QTest::newRow("column and row past the panel count")
        << 300 << 200 << false << 153 << 89 << 295 << 195;
    QTest::newRow("two columns right: nothing") << 300 << 200 << false << 154 << 0 << 300 << 200;
    QTest::newRow("left of the panel: nothing") << 300 << 200 << false << -1 << 10 << 300 << 200;
    QTest::newRow("above the panel: nothing") << 300 << 200 << false << 10 << -1 << 300 << 200;
    QTest::newRow("two rows below: nothing") << 300 << 200 << false << 10 << 90 << 300 << 200;
    QTest::newRow("rests on the button's second pixel")
        << 300 << 200 << true << 33 << 33 << 300 << 200;
    QTest::newRow("rests on the button's last pixel")
        << 300 << 200 << true << 120 << 56 << 300 << 200;
    QTest::newRow("button's first column does not rest")
        << 300 << 200 << true << 32 << 40 << 305 << 205;
    QTest::newRow("column right of the button does not rest")
        << 300 << 200 << true << 121 << 40 << 295 << 205;
    QTest::newRow("button's first row does not rest")
        << 300 << 200 << true << 40 << 32 << 305 << 205;
    QTest::newRow("row below the button does not rest")
        << 300 << 200 << true << 40 << 57 << 305 << 195;
    QTest::newRow("on the button before a move over the window")
        << 300 << 200 << false << 33 << 33 << 305 << 205;
    QTest::newRow("in a corner the poll jumps") << 0 << 18 << false << 10 << 40 << 10 << 18;
    QTest::newRow("panel partly outside the window is still found")
        << -100 << 200 << false << 20 << 10 << -95 << 205;
  }
  void PollFollowsThePointer() {
    QFETCH(int, Left);
    QFETCH(int, Top);
    QFETCH(bool, AboveMinSize);
    QFETCH(int, X);
    QFETCH(int, Y);
    QFETCH(int, NewLeft);
    QFETCH(int, NewTop);
    PlacePanel(Left, Top);
    FormAboveMinSize = AboveMinSize;
    PutPointer(OnScreen(FormMain->PanelButtonQuit, {X, Y}));

    FormMain->TimerMousePosOnTimer(FormMain->TimerMousePos);

    QCOMPARE(PanelPosition(), TPoint(NewLeft, NewTop));
  }

  void WindowForwardsMovesInsideThePanel_data() {
    QTest::addColumn<int>("X");
    QTest::addColumn<int>("Y");
    QTest::addColumn<int>("NewLeft");
    QTest::addColumn<int>("NewTop");
    // The panel stands at Left 300, Top 200; X and Y are window positions.
    QTest::newRow("panel's left column: not forwarded") << 300 << 210 << 300 << 200;
    QTest::newRow("panel's right column: not forwarded") << 453 << 250 << 300 << 200;
    QTest::newRow("panel's top row: not forwarded") << 350 << 200 << 300 << 200;
    QTest::newRow("panel's bottom row: not forwarded") << 350 << 289 << 300 << 200;
    QTest::newRow("first inner pixel, step 1") << 301 << 201 << 301 << 201;
    QTest::newRow("last inner pixel, step 1") << 452 << 288 << 299 << 199;
    QTest::newRow("over the button it is forwarded too") << 340 << 240 << 301 << 201;
  }
  void WindowForwardsMovesInsideThePanel() {
    QFETCH(int, X);
    QFETCH(int, Y);
    QFETCH(int, NewLeft);
    QFETCH(int, NewTop);
    PlacePanel(300, 200);

    FormMain->FormMainOnMouseMove(FormMain, TShiftState(), X, Y);

    QCOMPARE(PanelPosition(), TPoint(NewLeft, NewTop));
  }

  // The flag is set only when both measures exceed their minimum, by as little as one pixel. The
  // last row starts with it set and shows that a window at its minimum leaves it so.
  void WindowMoveRecordsASizeAboveTheMinimum_data() {
    QTest::addColumn<int>("WidthOverMinimum");
    QTest::addColumn<int>("HeightOverMinimum");
    QTest::addColumn<bool>("Before");
    QTest::addColumn<bool>("After");
    QTest::newRow("larger both ways") << 1 << 1 << false << true;
    QTest::newRow("at the minimum width") << 0 << 100 << false << false;
    QTest::newRow("at the minimum height") << 100 << 0 << false << false;
    QTest::newRow("at the minimum, never cleared here") << 0 << 0 << true << true;
  }
  void WindowMoveRecordsASizeAboveTheMinimum() {
    QFETCH(int, WidthOverMinimum);
    QFETCH(int, HeightOverMinimum);
    QFETCH(bool, Before);
    QFETCH(bool, After);
    FormMain->SetWidth(FormMain->Constraints()->MinWidth() + WidthOverMinimum);
    FormMain->SetHeight(FormMain->Constraints()->MinHeight() + HeightOverMinimum);
    // Confirms that the window really took the requested size; otherwise the row would test some
    // other size without showing it.
    QCOMPARE(FormMain->Width(), FormMain->Constraints()->MinWidth() + WidthOverMinimum);
    QCOMPARE(FormMain->Height(), FormMain->Constraints()->MinHeight() + HeightOverMinimum);
    FormAboveMinSize = Before;

    FormMain->FormMainOnMouseMove(FormMain, TShiftState(), 5, 30);

    QCOMPARE(FormAboveMinSize, After);
  }

  void WindowMoveEndsTheFileTitlesHoverLook_data() {
    QTest::addColumn<bool>("MenuEngaged");
    QTest::addColumn<TBevelCut>("Bevel");
    QTest::newRow("menu idle: flat again") << false << bvNone;
    QTest::newRow("menu engaged: left alone") << true << bvRaised;
  }
  void WindowMoveEndsTheFileTitlesHoverLook() {
    QFETCH(bool, MenuEngaged);
    QFETCH(TBevelCut, Bevel);
    MenuActive = MenuEngaged;
    // The raised look is given by hand, so the row depends only on what the window's handler does
    // with it.
    FormMain->PanelMainMenuFile->SetBevelOuter(bvRaised);

    FormMain->FormMainOnMouseMove(FormMain, TShiftState(), 100, 100);

    QCOMPARE(FormMain->PanelMainMenuFile->BevelOuter(), Bevel);
    QCOMPARE(MenuActive, MenuEngaged);
  }

  // A real move through the window reaches the panel's own handler over its
  // margin, and no handler at all over the button.
  void RealMovesAreRoutedToTheControlUnderThePointer_data() {
    QTest::addColumn<int>("X");
    QTest::addColumn<int>("Y");
    QTest::addColumn<int>("PanelMoves");
    QTest::addColumn<int>("WindowMoves");
    QTest::addColumn<int>("NewLeft");
    QTest::addColumn<int>("NewTop");
    // X and Y are panel positions; the panel stands at Left 300, Top 200.
    QTest::newRow("panel's margin") << 10 << 40 << 1 << 0 << 301 << 201;
    QTest::newRow("button") << 40 << 40 << 0 << 0 << 300 << 200;
    QTest::newRow("window's face") << -20 << 40 << 0 << 1 << 300 << 200;
  }
  void RealMovesAreRoutedToTheControlUnderThePointer() {
    QFETCH(int, X);
    QFETCH(int, Y);
    QFETCH(int, PanelMoves);
    QFETCH(int, WindowMoves);
    QFETCH(int, NewLeft);
    QFETCH(int, NewTop);
    PlacePanel(300, 200);
    EventSpy Panel(FormMain->PanelButtonQuit->OnMouseMove);
    EventSpy Window(FormMain->OnMouseMove);

    SendMouse(TMouseInput::Move, {300 + X, 200 + Y}, TDrivenButton::None, TDrivenButton::None);

    QCOMPARE(int(Panel.Calls.size()), PanelMoves);
    QCOMPARE(int(Window.Calls.size()), WindowMoves);
    if (PanelMoves > 0) {
      QCOMPARE(std::get<2>(Panel.Calls[0]), X);
      QCOMPARE(std::get<3>(Panel.Calls[0]), Y);
    }
    QCOMPARE(PanelPosition(), TPoint(NewLeft, NewTop));
  }

  // The general rules keep a panel that starts in the band inside it, and
  // move it at most one step per axis.
  void GeneralRulesKeepThePanelInItsBand() {
    QRandomGenerator Random(20240611);
    const int Right = FormMain->ClientWidth() - QuitPanelWidth;
    const int Bottom = FormMain->ClientHeight() - QuitPanelHeight;
    // Edges are drawn as often as the inside, so the corrections get their share.
    const auto Pick = [&](int Low, int High) {
      switch (Random.bounded(4)) {
      case 0:
        return Low;
      case 1:
        return High;
      default:
        return Random.bounded(Low, High + 1);
      }
    };
    for (int Round = 0; Round < 20000; ++Round) {
      QuitPanelMinTop = Random.bounded(2) ? 18 : 58;
      const int Left = Pick(0, Right);
      const int Top = Pick(QuitPanelMinTop, Bottom);
      if (InCorner(Left, Top)) continue;
      const TCaller Caller = Random.bounded(2) ? TCaller::Timer : TCaller::Panel;
      const int Step = Caller == TCaller::Timer ? 5 : 1;
      const int X = Random.bounded(QuitPanelWidth + 1);
      const int Y = Random.bounded(QuitPanelHeight + 1);
      PlacePanel(Left, Top);

      FormMain->PanelButtonQuitOnMouseMove(SenderOf(Caller), TShiftState(), X, Y);

      const TPoint After = PanelPosition();
      const QByteArray Case = QStringLiteral("panel (%1, %2), limit %3, pointer (%4, %5), step %6")
                                  .arg(Left)
                                  .arg(Top)
                                  .arg(QuitPanelMinTop)
                                  .arg(X)
                                  .arg(Y)
                                  .arg(Step)
                                  .toLatin1();
      QVERIFY2(0 <= After.X && After.X <= Right, Case);
      QVERIFY2(QuitPanelMinTop <= After.Y && After.Y <= Bottom, Case);
      QVERIFY2(std::abs(After.X - Left) <= Step && std::abs(After.Y - Top) <= Step, Case);
    }
  }
};

TOUGHLUCK_TEST_MAIN(QuitPanelEvasionTest)
#include "QuitPanelEvasionTest.moc"
