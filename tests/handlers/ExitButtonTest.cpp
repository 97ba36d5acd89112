// SPDX-License-Identifier: MIT
// Which mouse buttons click the Exit button: the left one alone. The others
// reach the button as well, and their presses, moves and releases must end
// there.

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
};

TOUGHLUCK_TEST_MAIN(ExitButtonTest)
#include "ExitButtonTest.moc"
