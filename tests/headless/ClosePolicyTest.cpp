// SPDX-License-Identifier: MIT
// What a close request and the end of a session do, whichever port reports
// them: the program's answer decides; a window that may close hides, and
// the main one's closing ends the run once the loop takes the quit request.
#include "FormPort.h"
#include "HeadlessDesktop.h"
#include "HeadlessRun.h"
#include "Inbound.h"

#include <QTest>
#include <algorithm>
#include <optional>

class ClosePolicyTest : public QObject {
  Q_OBJECT

  std::optional<THeadlessRun> Run;
  bool MayClose = false;

  void AnswerWith(TForm& Form) {
    Form.OnCloseQuery.Bind([this](TObject*, bool& CanClose) { CanClose = MayClose; });
  }

private slots:
  void init() {
    Run.emplace();
    AnswerWith(*Run->Form);
  }
  void cleanup() { Run.reset(); }

  void ARefusedRequestChangesNothing() {
    MayClose = false;
    QVERIFY(!ReportCloseRequest(*Run->Form));
    Headless::HandlePosted();
    QVERIFY(Run->Form->Visible());
    QVERIFY(FormOnScreen(*Run->Form));
    QVERIFY(!Application->Terminated());
  }

  void TheMainFormClosingEndsTheRun() {
    MayClose = true;
    QVERIFY(ReportCloseRequest(*Run->Form));
    QVERIFY(!Run->Form->Visible());
    QVERIFY(!FormOnScreen(*Run->Form));
    QVERIFY(!Application->Terminated());
    Headless::HandlePosted();
    QVERIFY(Application->Terminated());
  }

  void AnotherFormClosingLeavesTheRunAlone() {
    TForm* Other = nullptr;
    Application->CreateForm(Other);
    Other->Show();
    AnswerWith(*Other);
    MayClose = true;
    QVERIFY(ReportCloseRequest(*Other));
    Headless::HandlePosted();
    QVERIFY(!FormOnScreen(*Other));
    QVERIFY(Run->Form->Visible());
    QVERIFY(!Application->Terminated());
  }

  // Each box's loop brings the next request, as a flood of requests posted
  // to the window does on Windows: the boxes nest only so deep, every
  // request is refused, and the window stays.
  void AFloodOfRequestsNestsOnlySoDeep() {
    int Waiting = 10000, Open = 0, Deepest = 0, Granted = 0;
    Run->Form->OnCloseQuery.Bind([](TObject*, bool& CanClose) {
      CanClose = false;
      Application->MessageBox(AnsiString("refused"), AnsiString(), MB_OK);
    });
    Application->SetMessageBoxHook([&](const AnsiString&, const AnsiString&, int) {
      Deepest = std::max(Deepest, ++Open);
      while (Waiting > 0) {
        --Waiting;
        Granted += ReportCloseRequest(*Run->Form);
      }
      --Open;
      return IDOK;
    });
    QVERIFY(!ReportCloseRequest(*Run->Form));
    Application->SetMessageBoxHook(nullptr);
    QCOMPARE(Waiting, 0);
    QCOMPARE(Granted, 0);
    QCOMPARE(Deepest, 64);
    Headless::HandlePosted();
    QVERIFY(Run->Form->Visible());
    QVERIFY(!Application->Terminated());
  }

  // With no leave to show a box there is no box to say why, and the answer
  // is still no; once the run is ending anyway it is yes.
  void TheSessionEnds_data() {
    QTest::addColumn<bool>("Interactive");
    QTest::addColumn<bool>("MayClose");
    QTest::addColumn<bool>("Ending");
    QTest::addColumn<bool>("Answer");
    QTest::newRow("refused") << true << false << false << false;
    QTest::newRow("granted") << true << true << false << true;
    QTest::newRow("no leave to ask") << false << true << false << false;
    QTest::newRow("ending anyway") << false << false << true << true;
  }
  void TheSessionEnds() {
    QFETCH(bool, Interactive);
    QFETCH(bool, MayClose);
    QFETCH(bool, Ending);
    QFETCH(bool, Answer);
    this->MayClose = MayClose;
    if (Ending) {
      Application->Terminate();
      Headless::HandlePosted();
    }
    QCOMPARE(ReportSessionEnding(Interactive), Answer);
  }
};

QTEST_APPLESS_MAIN(ClosePolicyTest)
#include "ClosePolicyTest.moc"
