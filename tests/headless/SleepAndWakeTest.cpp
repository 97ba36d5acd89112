// SPDX-License-Identifier: MIT
// A timer whose tick changed nothing sleeps until something happens, the
// pointer's every motion is listened to only while it sleeps, and whatever
// may change its next tick wakes it at once. Another program's window lies
// over the form throughout, so that the pointer is never out of sight.
#include "HeadlessRun.h"
#include "Inbound.h"

#include <QTest>
#include <functional>
#include <optional>

namespace {

// Away from the window, which lies at 100, 100.
constexpr TPoint Elsewhere{1500, 900};

} // namespace

class SleepAndWakeTest : public QObject {
  Q_OBJECT

  std::optional<THeadlessRun> Run;

  static bool ListeningToEveryMotion() { return Headless::Listening() == TListenFor::EveryMotion; }

private slots:
  void init() {
    Headless::SetReportsEveryMotion(true);
    Headless::SetFormsCovered(true);
    Headless::MovePointer(Elsewhere);
    Run.emplace();
  }
  void cleanup() { Run.reset(); }

  // The first tick reads the pointer for the first time, which is news; the
  // second finds it where it was.
  void SleepsAfterATickThatChangedNothing() {
    Run->NewPoll();
    const std::uint64_t Before = Headless::Ticks();
    Headless::AdvanceClock(1000);
    QCOMPARE(Headless::Ticks() - Before, 2u);
    QVERIFY(ListeningToEveryMotion());
  }

  void NeverSleepsWhereThePointerMayMoveUnnoticed() {
    Headless::SetReportsEveryMotion(false);
    Run->NewPoll();
    const std::uint64_t Before = Headless::Ticks();
    Headless::AdvanceClock(1000);
    QCOMPARE(Headless::Ticks() - Before, 100u);
  }

  // Woken by whatever may change its next tick, it ticks at once.
  void WakesAtOnce_data() {
    QTest::addColumn<std::function<void(TForm&)>>("Happening");
    QTest::newRow("the pointer moves anywhere") << std::function<void(TForm&)>([](TForm&) {
      Headless::MovePointer({1510, 905});
    });
    QTest::newRow("a key is pressed") << std::function<void(TForm&)>(
        [](TForm& Form) { ReportKeyDown(Form, 'A', TShiftState()); });
    QTest::newRow("the window is resized")
        << std::function<void(TForm&)>([](TForm& Form) { ReportResized(Form); });
    QTest::newRow("a box shows") << std::function<void(TForm&)>(
        [](TForm&) { ReportWindowEvent(TWindowEvent::Shown); });
  }
  void WakesAtOnce() {
    QFETCH(std::function<void(TForm&)>, Happening);
    Run->NewPoll();
    QVERIFY(THeadlessRun::FallAsleep());
    const std::uint64_t Before = Headless::Ticks();
    Happening(*Run->Form);
    Headless::HandlePosted();
    QCOMPARE(Headless::Ticks() - Before, 1u);
    QVERIFY(THeadlessRun::FallAsleep());
  }

  // Awake, it reads the pointer itself: every motion reported on top would
  // only wake the program in between to learn nothing.
  void ListensToEveryMotionOnlyWhileAsleep() {
    Run->NewPoll();
    QVERIFY(THeadlessRun::FallAsleep());
    QVERIFY(ListeningToEveryMotion());
    const std::uint64_t Before = Headless::Ticks();
    const std::uint64_t Reports = Headless::PointerReports();

    Headless::MovePointer({1510, 905});
    QCOMPARE(Headless::PointerReports(), Reports + 1);
    QVERIFY(!ListeningToEveryMotion());
    Headless::MovePointer({1520, 910});
    QCOMPARE(Headless::PointerReports(), Reports + 1);

    // The tick that woke, the one that found the second move, and the one
    // that found nothing new.
    QVERIFY(THeadlessRun::FallAsleep());
    QCOMPARE(Headless::Ticks() - Before, 3u);
    QVERIFY(ListeningToEveryMotion());
  }

  // A tick whose handler reads the pointer asks the window system where it
  // is once, whether the timer may sleep or not: the handler reads what the
  // tick's own reading found.
  void ATickAsksWhereThePointerIsOnce_data() {
    QTest::addColumn<bool>("MaySleep");
    QTest::newRow("where it may sleep") << true;
    QTest::newRow("where it never sleeps") << false;
  }
  void ATickAsksWhereThePointerIsOnce() {
    QFETCH(bool, MaySleep);
    Headless::SetReportsEveryMotion(MaySleep);
    int Step = 0;
    Run->NewPoll([&] { Headless::MovePointer({1500 + ++Step % 2, 900}); });
    const std::uint64_t Ticks = Headless::Ticks();
    const std::uint64_t Readings = Headless::PointerReadings();
    Headless::AdvanceClock(1000);
    QCOMPARE(Headless::Ticks() - Ticks, 100u);
    QCOMPARE(Headless::PointerReadings() - Readings, 100u);
  }

  // A motion that comes between the tick's reading and the start of
  // listening is not lost.
  void AMotionJustBeforeListeningWakesIt() {
    Run->NewPoll();
    Headless::AdvanceClock(10);
    Headless::MoveUnheardAtNextListen({1510, 905});
    const std::uint64_t Before = Headless::Ticks();
    Headless::AdvanceClock(10);
    QCOMPARE(Headless::Ticks() - Before, 2u);
    QVERIFY(THeadlessRun::FallAsleep());
  }

  // A tick that moves, shows, hides or re-parents a control has changed
  // something, whichever port it runs on: the chase goes on to its end.
  void ATickThatChangesAControlKeepsTicking_data() {
    QTest::addColumn<std::function<void(TPanel&, TForm&)>>("Change");
    QTest::newRow("moved") << std::function<void(TPanel&, TForm&)>(
        [](TPanel& Panel, TForm&) { Panel.SetLeft(Panel.Left() + 10); });
    QTest::newRow("shown or hidden") << std::function<void(TPanel&, TForm&)>(
        [](TPanel& Panel, TForm&) { Panel.SetVisible(!Panel.Visible()); });
    QTest::newRow("given another parent")
        << std::function<void(TPanel&, TForm&)>([](TPanel& Panel, TForm& Form) {
             Panel.SetParent(Panel.Parent() == &Form ? Form.Controls().front() : &Form);
           });
  }
  void ATickThatChangesAControlKeepsTicking() {
    QFETCH(std::function<void(TPanel&, TForm&)>, Change);
    TForm& Form = *Run->Form;
    auto* Panel = new TPanel(&Form);
    Panel->SetParent(&Form);
    int ChangesLeft = 5;
    Run->NewPoll([&] {
      if (ChangesLeft == 0) return;
      --ChangesLeft;
      Change(*Panel, Form);
    });
    QVERIFY(THeadlessRun::FallAsleep());
    QCOMPARE(ChangesLeft, 0);
  }
};

QTEST_APPLESS_MAIN(SleepAndWakeTest)
#include "SleepAndWakeTest.moc"
