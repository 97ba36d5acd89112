// SPDX-License-Identifier: MIT
// Which mouse buttons click the Exit button: the left one alone. The others
// reach the button as well, and their presses, moves and releases must end
// there. A left press is a click only where it is released over the button:
// a person takes it back by leaving first, and the button shows pushed
// only while the pointer is over it.

#include "FormFixture.h"

class ExitButtonTest : public QObject {
  Q_OBJECT
private slots:
  void OnlyTheLeftButtonClicks_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left") << Qt::LeftButton << 1;
    QTest::newRow("right") << Qt::RightButton << 0;
    QTest::newRow("middle") << Qt::MiddleButton << 0;
    QTest::newRow("back, a side button") << Qt::BackButton << 0;
    QTest::newRow("forward, a side button") << Qt::ForwardButton << 0;
  }

  // A press, a move with the button held and a release, all on the button.
  void OnlyTheLeftButtonClicks() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, clicks);
    FreshApplication Fresh;
    CreateQuietForm();
    EventSpy Clicks(FormMain->ButtonQuit->OnClick);

    const QPoint OnExit = CentreOf(FormMain->ButtonQuit);
    SendMouse(QEvent::MouseButtonPress, OnExit, button, button);
    SendMouse(QEvent::MouseMove, OnExit, Qt::NoButton, button);
    SendMouse(QEvent::MouseButtonRelease, OnExit, button, Qt::NoButton);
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
    const QPoint OnExit = CentreOf(Exit);
    const QPoint BesideExit = OnExit + QPoint(Exit->Width(), 0);

    SendMouse(QEvent::MouseButtonPress, OnExit, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(Exit->Pushed());
    QPoint At = OnExit;
    for (const bool Over : over) {
      At = Over ? OnExit : BesideExit;
      SendMouse(QEvent::MouseMove, At, Qt::NoButton, Qt::LeftButton);
      QCOMPARE(Exit->Pushed(), Over);
    }
    SendMouse(QEvent::MouseButtonRelease, At, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!Exit->Pushed());
    QCOMPARE(int(Clicks.Calls.size()), clicks);
  }
};

TOUGHLUCK_TEST_MAIN(ExitButtonTest)
#include "ExitButtonTest.moc"
