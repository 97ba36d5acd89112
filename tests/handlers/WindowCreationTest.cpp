// SPDX-License-Identifier: MIT
// The window's placement and size on the desktop it starts on, and the
// measures its creation captures. Run once per desktop size.

#include "FormFixture.h"
#include "Screen.h"

#include <QCursor>
#include <QScreen>
#include <QTimer>

namespace {

struct Placement {
  int DesktopWidth, DesktopHeight;
  int Left, Top, Width, Height; // set by the creation handler
  int ShownLeft, ShownTop;      // after the first showing centres the window
};

constexpr Placement Placements[] = {
    {1920, 1080, 192, 108, 1536, 864, 192, 108},
    {1366, 768, 136, 76, 1092, 614, 137, 77},
    {3840, 1080, 384, 108, 3072, 864, 384, 108},
    // A 1280 x 1024 monitor left of the primary 1920 x 1080 one: the window
    // is placed from the primary's corner and reaches past the desktop. (The
    // offscreen platform takes the screen whose name sorts first for the
    // primary.)
    {3200, 1080, 320, 108, 2560, 864, 320, 108},
    // A monitor above the primary one: placed from the primary's corner too.
    {1920, 2160, 192, 216, 1536, 1728, 192, 216},
};

const Placement* PlacementForThisDesktop() {
  for (const Placement& P : Placements)
    if (P.DesktopWidth == Screen->DesktopWidth() && P.DesktopHeight == Screen->DesktopHeight())
      return &P;
  return nullptr;
}

} // namespace

class WindowCreationTest : public QObject {
  Q_OBJECT
private slots:
  void CreationPlacesAndSizesFromTheDesktop() {
    const Placement* Expected = PlacementForThisDesktop();
    QVERIFY2(Expected, "no expectation for this desktop size");
    Application->CreateForm(FormMain);
    QCOMPARE(FormMain->Left(), Expected->Left);
    QCOMPARE(FormMain->Top(), Expected->Top);
    QCOMPARE(FormMain->Width(), Expected->Width);
    QCOMPARE(FormMain->Height(), Expected->Height);

    FormMain->Show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(FormMain)));
    QTRY_COMPARE(FormMain->Left(), Expected->ShownLeft);
    QTRY_COMPARE(FormMain->Top(), Expected->ShownTop);
    QCOMPARE(FormMain->Width(), Expected->Width);
    QCOMPARE(FormMain->Height(), Expected->Height);
  }

  // Screen coordinates count from the primary monitor's top-left corner,
  // for the window's place, the pointer and the way into the client area.
  void ScreenCoordinatesCountFromThePrimaryMonitor() {
    const QPoint Primary = QGuiApplication::primaryScreen()->geometry().topLeft();
    QCOMPARE(WidgetOf(FormMain)->frameGeometry().topLeft(),
             Primary + QPoint(FormMain->Left(), FormMain->Top()));
    const TPoint OnScreen{FormMain->Left() + 500, FormMain->Top() + 300};
    QCursor::setPos(Primary + QPoint(OnScreen.X, OnScreen.Y));
    QCOMPARE(Mouse->CursorPos(), std::optional<TPoint>(OnScreen));
    const QPoint Client = WidgetOf(FormMain)->mapFromGlobal(QCursor::pos());
    QCOMPARE(FormMain->ScreenToClient(OnScreen), (TPoint{Client.x(), Client.y()}));
  }

  void CreationCapturesTheMeasures() {
    QCOMPARE(QuitPanelWidth, 153);
    QCOMPARE(QuitPanelHeight, 89);
    QCOMPARE(QuitPanelHalfWidth, 76);
    QCOMPARE(QuitPanelHalfHeight, 44);
    QCOMPARE(MenuItemsRight, 88);
    QCOMPARE(QuitPanelMinTop, 18);
    QCOMPARE(FormMain->Constraints()->MinWidth(), 459);
    QCOMPARE(FormMain->Constraints()->MinHeight(), 267);
    QVERIFY(Glyphs[1] && !Glyphs[1]->Empty());
    QVERIFY(Glyphs[2] && !Glyphs[2]->Empty());
    QCOMPARE(FormAboveMinSize, false);
  }

  void CreationCentresTheQuitPanel() {
    QCOMPARE(FormMain->PanelButtonQuit->Left(), FormMain->ClientWidth() / 2 - QuitPanelHalfWidth);
    QCOMPARE(FormMain->PanelButtonQuit->Top(), FormMain->ClientHeight() / 2 - QuitPanelHalfHeight);
  }

  // The shown window has its own icon; a box that stands alone, as the locale
  // gate's does, has the program's, in both sizes.
  void ShownWindowAndLoneBoxesHaveTheirIcons() {
    QCOMPARE(WidgetOf(FormMain)->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    FreshApplication WithoutWindow;
    QIcon BoxIcon;
    QTimer::singleShot(0, [&BoxIcon] {
      QWidget* Box = QApplication::activeModalWidget();
      QVERIFY(Box);
      BoxIcon = Box->windowIcon();
      Box->close();
    });
    Application->MessageBox(AnsiString("text"), AnsiString("caption"), MB_OK);
    QCOMPARE(BoxIcon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
  }
};

TOUGHLUCK_TEST_MAIN(WindowCreationTest)
#include "WindowCreationTest.moc"
