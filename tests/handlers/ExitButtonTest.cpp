// SPDX-License-Identifier: MIT
// Which mouse buttons click the Exit button: the left one alone. The others
// reach the button as well, and their presses, moves and releases must end
// there. A left press is a click only where it is released over the button:
// a person takes it back by leaving first, and the button shows pushed
// only while the pointer is over it.

#include "FormFixture.h"

Q_DECLARE_METATYPE(TDrivenButton)

class ExitButtonTest : public QObject {
  Q_OBJECT
private slots:
  void OnlyTheLeftButtonClicks_data() {
    QTest::addColumn<TDrivenButton>("button");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left") << TDrivenButton::Left << 1;
    QTest::newRow("right") << TDrivenButton::Right << 0;
    QTest::newRow("middle") << TDrivenButton::Middle << 0;
    QTest::newRow("back, a side button") << TDrivenButton::Back << 0;
    QTest::newRow("forward, a side button") << TDrivenButton::Forward << 0;
  }

  // A press, a move with the button held and a release, all on the button.
  void OnlyTheLeftButtonClicks() {
    QFETCH(TDrivenButton, button);
    QFETCH(int, clicks);
    FreshApplication Fresh;
    CreateQuietForm();
    EventSpy Clicks(FormMain->ButtonQuit->OnClick);

    const TPoint OnExit = CentreOf(FormMain->ButtonQuit);
    SendMouse(TMouseInput::Press, OnExit, button, button);
    SendMouse(TMouseInput::Move, OnExit, TDrivenButton::None, button);
    SendMouse(TMouseInput::Release, OnExit, button, TDrivenButton::None);
    QCOMPARE(int(Clicks.Calls.size()), clicks);
    QCOMPARE(AllowClose, clicks > 0);
  }

  void AClickIsTakenBackByLeavingBeforeTheRelease_data() {
    QTest::addColumn<QList<bool>>("over"); // where each move after the press ends
    QTest::addColumn<int>("clicks");

    QTest::newRow("released over it") << QList<bool>{} << 1;
    QTest::newRow("left before the release") << QList<bool>{false} << 0;
    QTest::newRow("left and came back") << QList<bool>{false, true} << 1;
  }

  void AClickIsTakenBackByLeavingBeforeTheRelease() {
    QFETCH(QList<bool>, over);
    QFETCH(int, clicks);
    FreshApplication Fresh;
    CreateQuietForm();
    TButton* Exit = FormMain->ButtonQuit;
    EventSpy Clicks(Exit->OnClick);
    const TPoint OnExit = CentreOf(Exit);
    const TPoint BesideExit{OnExit.X + Exit->Width(), OnExit.Y};
    using enum TDrivenButton;

    SendMouse(TMouseInput::Press, OnExit, Left, Left);
    QVERIFY(Exit->Pushed());
    TPoint At = OnExit;
    for (const bool Over : over) {
      At = Over ? OnExit : BesideExit;
      SendMouse(TMouseInput::Move, At, None, Left);
      QCOMPARE(Exit->Pushed(), Over);
    }
    SendMouse(TMouseInput::Release, At, Left, None);
    QVERIFY(!Exit->Pushed());
    QCOMPARE(int(Clicks.Calls.size()), clicks);
  }
};

TOUGHLUCK_TEST_MAIN(ExitButtonTest)
#include "ExitButtonTest.moc"
