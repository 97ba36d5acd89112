// SPDX-License-Identifier: MIT
// An error that escapes a handler, whichever port reported the event: its
// text comes up in a box, the report answers as it would without the
// handler, and the run goes on.
#include "HeadlessDesktop.h"
#include "HeadlessRun.h"
#include "Inbound.h"

#include <QTest>
#include <optional>
#include <stdexcept>
#include <vector>

class HandlerErrorTest : public QObject {
  Q_OBJECT

  std::optional<THeadlessRun> Run;
  std::vector<std::string> Shown;

  [[noreturn]] static void Fail() { throw std::runtime_error("the handler failed"); }

  void ExpectShownOnce() {
    QCOMPARE(Shown, std::vector<std::string>{"the handler failed"});
    QVERIFY(Run->Form->Visible());
    QVERIFY(!Application->Terminated());
  }

private slots:
  void init() {
    Run.emplace();
    Shown.clear();
    Application->SetMessageBoxHook([this](const AnsiString& Text, const AnsiString&, int) {
      Shown.push_back(Text.ToStdString());
      return IDOK;
    });
  }
  void cleanup() {
    Application->SetMessageBoxHook(nullptr);
    Run.reset();
  }

  void FromTheMouse() {
    Run->Form->OnMouseMove.Bind([](TObject*, TShiftState, int, int) { Fail(); });
    ReportMouse(*Run->Form, TMouseInput{});
    ExpectShownOnce();
  }

  void FromTheKeyboard() {
    Run->Form->OnKeyDown.Bind([](TObject*, Word&, TShiftState) { Fail(); });
    ReportKeyDown(*Run->Form, 'A', TShiftState());
    ExpectShownOnce();
  }

  // The program's own resize, which the port reports at once.
  void FromAResize() {
    Run->Form->OnResize.Bind([](TObject*) { Fail(); });
    Run->Form->SetWidth(Run->Form->Width() + 100);
    ExpectShownOnce();
  }

  // Neither granted nor taken as granted: the window stays.
  void FromACloseRequest() {
    Run->Form->OnCloseQuery.Bind([](TObject*, bool&) { Fail(); });
    QVERIFY(!ReportCloseRequest(*Run->Form));
    Headless::HandlePosted();
    ExpectShownOnce();
  }

  void FromATimer() {
    TTimer* Timer = Run->NewPoll([] { Fail(); });
    Timer->SetEnabled(true);
    Headless::AdvanceClock(10);
    ExpectShownOnce();
  }
};

QTEST_APPLESS_MAIN(HandlerErrorTest)
#include "HandlerErrorTest.moc"
