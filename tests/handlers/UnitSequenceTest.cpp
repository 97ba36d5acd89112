// SPDX-License-Identifier: MIT
// The order in which the units start and stop, and the application's
// terminated mark, which a request made before the loop must not lose.

#include "FormFixture.h"

#include <QTimer>
#include <string>
#include <vector>

namespace {

// Checks the order RunUnits keeps by giving it three units whose functions only write to a shared
// log, then comparing the log with the expected lines. The remaining tests drive a real
// Application through Terminate, ProcessMessages and Run. The log and the failure switch outlive a
// test, so init resets both before each one.
std::vector<std::string> Log;
bool FailSecond = false;

void FirstUp() { Log.push_back("first up"); }
void FirstDown() { Log.push_back("first down"); }
void SecondUp() {
  Log.push_back("second up");
  // Thrown after the log entry, so the log shows that the start was entered before it failed.
  if (FailSecond) throw EConvertError("'$' is not a valid integer value");
}
void SecondDown() { Log.push_back("second down"); }
void ThirdUp() { Log.push_back("third up"); }
void ThirdDown() { Log.push_back("third down"); }
void MainBlock() { Log.push_back("main block"); }

constexpr TUnit Units[] = {
    {FirstUp, FirstDown},
    {SecondUp, SecondDown},
    {ThirdUp, ThirdDown},
};

} // namespace

class UnitSequenceTest : public QObject {
  Q_OBJECT
private slots:
  void init() {
    Log.clear();
    FailSecond = false;
  }

  void UnitsStartInOrderAndStopInReverse() {
    QCOMPARE(RunUnits(Units, MainBlock), 0);
    const std::vector<std::string> Expected = {"first up",   "second up",  "third up",
                                               "main block", "third down", "second down",
                                               "first down"};
    QCOMPARE(Log, Expected);
  }

  void FailedStartFinalisesTheUnitsStartedSoFar() {
    FailSecond = true;
    QVERIFY(RunUnits(Units, MainBlock) != 0);
    // The second unit is stopped although its own start threw; the third unit and the main block
    // leave no trace.
    const std::vector<std::string> Expected = {"first up", "second up", "second down",
                                               "first down"};
    QCOMPARE(Log, Expected);
  }

  void TerminateDuringTheLoopEndsIt() {
    FreshApplication Fresh;
    ResetWindowState();
    Application->CreateForm(FormMain);
    // Fires once Run is handling messages; without it the loop would have no reason to end.
    QTimer::singleShot(50, [] { FormMain->ButtonQuitOnClick(FormMain->ButtonQuit); });
    Application->Run();
    QVERIFY(Application->Terminated());
    QCOMPARE(AllowClose, true);
  }

  void TerminateBeforeTheLoopEndsItAfterOnePass() {
    FreshApplication Fresh;
    ResetWindowState();
    Application->Terminate();
    // Terminate only posts a request, so the mark stays unset until ProcessMessages takes it.
    QVERIFY(!Application->Terminated());
    Application->ProcessMessages();
    QVERIFY(Application->Terminated());

    // The window is still created and shown; the loop makes one pass.
    Application->CreateForm(FormMain);
    QVERIFY(FormMain);
    QCOMPARE(QuitPanelWidth, 153);
    Application->Run();
    QVERIFY(FormMain->Visible());
  }

  void TerminateIsNotLostWhenTheLoopHasNotTakenItYet() {
    FreshApplication Fresh;
    ResetWindowState();
    Application->CreateForm(FormMain);
    Application->Terminate();
    // The request is still waiting here, and Run must take it in its own pass, or it would wait on
    // for messages.
    Application->Run();
    QVERIFY(Application->Terminated());
  }
};

TOUGHLUCK_TEST_MAIN(UnitSequenceTest)
#include "UnitSequenceTest.moc"
