// SPDX-License-Identifier: MIT
// While the pointer works elsewhere, out of sight of every control, a
// sleeping timer listens to nothing but the pointer's buttons: no motion
// wakes it, and whatever could bring the pointer into sight does.
#include "HeadlessRun.h"
#include "Inbound.h"

#include <QTest>
#include <functional>
#include <optional>

namespace {

// Away from the window, which lies at 100, 100, 400 x 300.
constexpr TPoint Elsewhere{1500, 900};

void WorkElsewhere() {
  for (int Step = 1; Step <= 100; ++Step)
    Headless::MovePointer({Elsewhere.X + Step % 10, Elsewhere.Y + Step / 10});
}

} // namespace

class OutOfSightTest : public QObject {
  Q_OBJECT

  std::optional<THeadlessRun> Run;

private slots:
  void init() {
    Headless::SetReportsEveryMotion(true);
    Headless::SetFormsCovered(false);
    Headless::HoldButton(false);
    Headless::MovePointer(Elsewhere);
    Run.emplace();
    Run->NewPoll();
    QVERIFY(THeadlessRun::FallAsleep());
  }
  void cleanup() { Run.reset(); }

  void WorkingElsewhereWakesNothing() {
    QCOMPARE(Headless::Listening(), TListenFor::ButtonsOnly);
    const std::uint64_t Ticks = Headless::Ticks();
    const std::uint64_t Reports = Headless::PointerReports();
    WorkElsewhere();
    Headless::AdvanceClock(1000);
    QCOMPARE(Headless::Ticks(), Ticks);
    QCOMPARE(Headless::PointerReports(), Reports);
  }

  // Whatever could let the pointer reach a control unreported wakes the
  // timer, which then listens to every motion once it sleeps again, or
  // keeps ticking.
  void WhatBringsThePointerIntoSight_data() {
    QTest::addColumn<std::function<void(THeadlessRun&)>>("Happening");
    QTest::newRow("it enters the window") << std::function<void(THeadlessRun&)>([](THeadlessRun&) {
      Headless::MovePointer({300, 300});
    });
    QTest::newRow("a button is pressed elsewhere")
        << std::function<void(THeadlessRun&)>([](THeadlessRun&) { Headless::HoldButton(true); });
    QTest::newRow("another window comes over the form") << std::function<void(THeadlessRun&)>(
        [](THeadlessRun&) { Headless::SetFormsCovered(true); });
    QTest::newRow("a control sticks out of the client area")
        << std::function<void(THeadlessRun&)>([](THeadlessRun& Run) {
             Run.Panel->SetLeft(Run.Form->ClientWidth() - Run.Panel->Width());
           });
    QTest::newRow("the window is hidden")
        << std::function<void(THeadlessRun&)>([](THeadlessRun& Run) { Run.Form->Hide(); });
  }
  void WhatBringsThePointerIntoSight() {
    QFETCH(std::function<void(THeadlessRun&)>, Happening);
    const std::uint64_t Ticks = Headless::Ticks();
    Happening(*Run);
    Headless::HandlePosted();
    QVERIFY(Headless::Ticks() > Ticks);
    QVERIFY(THeadlessRun::FallAsleep());
    QCOMPARE(Headless::Listening(), TListenFor::EveryMotion);
  }

  // Once the pointer is out of sight again, the moves that took it there
  // were the last news.
  void BackOutOfSightItSleepsDeafAgain() {
    Headless::SetFormsCovered(true);
    QVERIFY(THeadlessRun::FallAsleep());
    Headless::SetFormsCovered(false);
    QVERIFY(THeadlessRun::FallAsleep());
    QCOMPARE(Headless::Listening(), TListenFor::ButtonsOnly);
  }
};

QTEST_APPLESS_MAIN(OutOfSightTest)
#include "OutOfSightTest.moc"
