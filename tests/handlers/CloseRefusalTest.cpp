// SPDX-License-Identifier: MIT
// Close requests: refused with the message box until the Exit button has been
// clicked; each one then makes the quit panel jump by the pointer's offset and
// runs the evasion step. Close requests through the native window, nested ones
// among them, must never take the window away.

#include "FormFixture.h"
#include "QtNative.h"

#include <QCloseEvent>
#include <QCursor>
#include <QWindow>

namespace {

struct TShownBox {
  AnsiString Text;
  AnsiString Caption;
  int Flags;
  qsizetype PanelMovesBefore;
};

using TTrail = QList<QPoint>;

enum TNesting { NotNested, SentInsideTheBox, PostedForMessageProcessing };

} // namespace

class CloseRefusalTest : public QObject {
  Q_OBJECT

  QList<TShownBox> Boxes;
  TTrail Trail; // every position the quit panel has moved to
  TNesting Nesting = NotNested;

  // Places the panel and puts the pointer at (X, Y) in its coordinates. The
  // pointer's own move reaches the window first and may move the panel, so
  // the panel is put back afterwards.
  void PlacePointer(int Left, int Top, int X, int Y) {
    TPanel* Panel = FormMain->PanelButtonQuit;
    Panel->SetLeft(Left);
    Panel->SetTop(Top);
    QCursor::setPos(WidgetOf(Panel)->mapToGlobal(QPoint(X, Y)));
    QCoreApplication::processEvents();
    Panel->SetLeft(Left);
    Panel->SetTop(Top);
    Trail.clear();
  }

  int ShowBox(const AnsiString& Text, const AnsiString& Caption, int Flags) {
    Boxes.append({Text, Caption, Flags, Trail.size()});
    // One nested request is enough; the nested box must not start another.
    if (Boxes.size() > 1) return IDOK;
    QWindow* Native = WidgetOf(FormMain)->windowHandle();
    if (Nesting == SentInsideTheBox) {
      QCloseEvent Again;
      QCoreApplication::sendEvent(Native, &Again);
    } else if (Nesting == PostedForMessageProcessing) {
      QCoreApplication::postEvent(Native, new QCloseEvent);
    }
    return IDOK;
  }

  void HookMessageBox() {
    Application->SetMessageBoxHook([this](const AnsiString& Text, const AnsiString& Caption,
                                          int Flags) { return ShowBox(Text, Caption, Flags); });
  }

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Move) Trail.append(WidgetOf(FormMain->PanelButtonQuit)->pos());
    return QObject::eventFilter(Watched, Event);
  }

private slots:
  void init() {
    CreateQuietForm();
    WidgetOf(FormMain->PanelButtonQuit)->installEventFilter(this);
    HookMessageBox();
  }

  void cleanup() {
    Application->SetMessageBoxHook(nullptr);
    Boxes.clear();
    Trail.clear();
    Nesting = NotNested;
  }

  void CloseRequestJumpsByThePointersOffset_data() {
    QTest::addColumn<bool>("AllowCloseBefore");
    QTest::addColumn<int>("Left");
    QTest::addColumn<int>("Top");
    QTest::addColumn<int>("X");
    QTest::addColumn<int>("Y");
    QTest::addColumn<TTrail>("Moves");
    QTest::newRow("upper left of the panel")
        << false << 300 << 200 << 10 << 10
        << TTrail{{310, 200}, {310, 210}, {311, 210}, {311, 211}};
    QTest::newRow("lower right of the panel")
        << false << 300 << 200 << 140 << 80
        << TTrail{{287, 200}, {287, 191}, {286, 191}, {286, 190}};
    QTest::newRow("on the centre") << false << 300 << 200 << 76 << 44 << TTrail{};
    QTest::newRow("over the title bar, above the client area")
        << false << 300 << 200 << 76 << -230 << TTrail{{300, -30}, {300, -29}};
    QTest::newRow("right of the client area")
        << false << 300 << 200 << 700 << 44 << TTrail{{847, 200}, {846, 200}};
    QTest::newRow("left of the client area")
        << false << 300 << 200 << -350 << 40
        << TTrail{{-50, 200}, {-50, 240}, {-49, 240}, {-49, 241}};
    QTest::newRow("top-left corner") << false << 0 << 18 << 30 << 60 << TTrail{{30, 18}, {31, 18}};
    QTest::newRow("bottom-right corner, no corner jump")
        << false << 647 << 411 << 140 << 80
        << TTrail{{634, 411}, {634, 402}, {633, 402}, {633, 401}};
    QTest::newRow("on the right edge")
        << false << 647 << 200 << 10 << 10 << TTrail{{647, 210}, {647, 211}};
    // The jumps land the panel in the top-left corner, so the evasion step
    // jumps too, by the second reading (153, 89).
    QTest::newRow("jumps into the top-left corner")
        << false << 10 << 20 << 143 << 50 << TTrail{{0, 20}, {0, -19}, {0, 70}};
    QTest::newRow("after the Exit click")
        << true << 300 << 200 << 10 << 10 << TTrail{{310, 200}, {310, 210}, {311, 210}, {311, 211}};
  }
  void CloseRequestJumpsByThePointersOffset() {
    QFETCH(bool, AllowCloseBefore);
    QFETCH(int, Left);
    QFETCH(int, Top);
    QFETCH(int, X);
    QFETCH(int, Y);
    QFETCH(TTrail, Moves);
    AllowClose = AllowCloseBefore;
    PlacePointer(Left, Top, X, Y);

    bool CanClose = true;
    FormMain->OnCloseQuery(FormMain, CanClose);

    QCOMPARE(CanClose, AllowCloseBefore);
    if (AllowCloseBefore) {
      QVERIFY(Boxes.isEmpty());
    } else {
      QCOMPARE(Boxes.size(), 1);
      QCOMPARE(Boxes[0].Text,
               AnsiString("Tough luck!   It's not that easy to terminate this program."));
      QCOMPARE(Boxes[0].Caption, AnsiString("close_refusal_test"));
      QCOMPARE(Boxes[0].Flags, 16);
      QCOMPARE(Boxes[0].PanelMovesBefore, 0);
    }
    QCOMPARE(Trail, Moves);
  }

  void RefusedRequestLeavesTheWindowUp_data() {
    QTest::addColumn<bool>("ThroughTheWidget");
    QTest::addColumn<TNesting>("Nested");
    QTest::addColumn<int>("BoxesShown");
    QTest::newRow("native window") << false << NotNested << 1;
    QTest::newRow("widget") << true << NotNested << 1;
    QTest::newRow("another request inside the box") << false << SentInsideTheBox << 2;
    QTest::newRow("another request during message processing")
        << false << PostedForMessageProcessing << 2;
  }
  void RefusedRequestLeavesTheWindowUp() {
    QFETCH(bool, ThroughTheWidget);
    QFETCH(TNesting, Nested);
    Nesting = Nested;
    QWindow* Native = WidgetOf(FormMain)->windowHandle();

    const bool Closed = ThroughTheWidget ? WidgetOf(FormMain)->close() : Native->close();

    QVERIFY(!Closed);
    // The nested requests were all taken inside the first one.
    QFETCH(int, BoxesShown);
    QCOMPARE(Boxes.size(), BoxesShown);
    Application->ProcessMessages();
    QVERIFY(WidgetOf(FormMain)->isVisible());
    QCOMPARE(WidgetOf(FormMain)->windowHandle(), Native);
    QVERIFY(Native->isVisible());
    QVERIFY(Native->handle());
    QVERIFY(!Application->Terminated());
  }

  void ExitClickAllowsClosingAndEndsTheLoopWithoutACloseRequest() {
    FreshApplication Fresh;
    CreateFreshForm();
    HookMessageBox();
    EventSpy CloseQueries(FormMain->OnCloseQuery);

    FormMain->ButtonQuit->OnClick(FormMain->ButtonQuit);

    QCOMPARE(AllowClose, true);
    QVERIFY(!Application->Terminated());
    Application->ProcessMessages();
    QVERIFY(Application->Terminated());
    QVERIFY(CloseQueries.Calls.empty());
    QVERIFY(WidgetOf(FormMain)->isVisible());
  }
};

TOUGHLUCK_TEST_MAIN(CloseRefusalTest)
#include "CloseRefusalTest.moc"
