// SPDX-License-Identifier: MIT
// The show command the program is started with, whichever port reads it:
// the run shows the main form in the state that the command asks for.
#include "HeadlessDesktop.h"
#include "HeadlessRun.h"

#include <QTest>
#include <optional>

class StartStateTest : public QObject {
  Q_OBJECT

  std::optional<THeadlessRun> Run;

private slots:
  void init() { Run.emplace(); }
  void cleanup() {
    Headless::SetStartShowCommand(SW_SHOWDEFAULT);
    Run.reset();
  }

  // Any command that minimises gives a minimised window.
  void StartsInTheStateItsShowCommandAsks_data() {
    QTest::addColumn<int>("Command");
    QTest::addColumn<int>("State");
    QTest::newRow("none") << SW_SHOWDEFAULT << int(wsNormal);
    QTest::newRow("normal") << 1 << int(wsNormal);
    QTest::newRow("hidden") << 0 << int(wsNormal);
    QTest::newRow("maximised") << SW_SHOWMAXIMIZED << int(wsMaximized);
    QTest::newRow("minimised, not active") << SW_SHOWMINNOACTIVE << int(wsMinimized);
    QTest::newRow("minimised") << SW_SHOWMINIMIZED << int(wsMinimized);
    QTest::newRow("minimise") << SW_MINIMIZE << int(wsMinimized);
  }
  void StartsInTheStateItsShowCommandAsks() {
    QFETCH(int, Command);
    QFETCH(int, State);
    Headless::SetStartShowCommand(Command);
    Application->Terminate();
    Application->Run();
    QCOMPARE(int(Run->Form->StartState()), State);
  }
};

QTEST_APPLESS_MAIN(StartStateTest)
#include "StartStateTest.moc"
