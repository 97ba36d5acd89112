// SPDX-License-Identifier: MIT
// The window's placement and size on the desktop it starts on, and the
// measures its creation captures. Run once per desktop size.

#include "FormFixture.h"
#include "QtNative.h"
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
    // One wide monitor, or two 3840 x 2160 ones side by side at scale 2,
    // which make a desktop of 3840 x 1080 pixels of the program.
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

// Where Qt counts a point of the screen given in device pixels: in logical
// pixels of the monitor that holds it, from that monitor's corner.
QPoint QtPointAt(QPointF Device) {
  for (const QScreen* Screen : QGuiApplication::screens()) {
    const QPointF Corner = Screen->geometry().topLeft();
    const QRectF Area(Corner, QSizeF(Screen->geometry().size()) * Screen->devicePixelRatio());
    if (Area.contains(Device))
      return (Corner + (Device - Corner) / Screen->devicePixelRatio()).toPoint();
  }
  return Device.toPoint();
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

  // Screen coordinates count from the primary monitor's top-left corner, in
  // pixels of the primary's scale, for the window's place, the pointer and
  // the way into the client area: a pixel of the screen is a pixel of the
  // client area all over the window, also on the far side of a seam between
  // monitors, where Qt's own coordinates jump at any scale but 1.
  void ScreenCoordinatesCountFromThePrimaryMonitor() {
    QScreen* Primary = QGuiApplication::primaryScreen();
    const QPoint Corner = Primary->geometry().topLeft();
    QCOMPARE(WidgetOf(FormMain)->frameGeometry().topLeft(),
             Corner + QPoint(FormMain->Left(), FormMain->Top()));
    const TPoint Origin = FormMain->ScreenToClient({FormMain->Left(), FormMain->Top()});
    for (const int Quarter : {1, 3}) {
      const TPoint OnScreen{FormMain->Left() + FormMain->Width() * Quarter / 4,
                            FormMain->Top() + 300};
      QCursor::setPos(QtPointAt(QPointF(Corner) +
                                QPointF(OnScreen.X, OnScreen.Y) * Primary->devicePixelRatio()));
      QCOMPARE(Mouse->CursorPos(), std::optional<TPoint>(OnScreen));
      const TPoint Client = FormMain->ScreenToClient(OnScreen);
      QCOMPARE(Client.X - Origin.X, OnScreen.X - FormMain->Left());
      QCOMPARE(Client.Y - Origin.Y, OnScreen.Y - FormMain->Top());
    }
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

  // A start maximised fills the monitor, its place kept for when it is
  // restored, and the quit panel is centred in the maximised client area.
  void StartMaximisedCentresTheQuitPanelThere() {
    Application->DestroyForms();
    ResetWindowState();
    Application->CreateForm(FormMain);
    FormMain->SetStartState(wsMaximized);
    FormMain->Show();
    QWidget* Widget = WidgetOf(FormMain);
    QTRY_VERIFY(Widget->isMaximized());
    const QSize Available = Widget->screen()->availableGeometry().size();
    QTRY_COMPARE(Widget->frameGeometry().size(), Available);
    QCOMPARE(FormMain->PanelButtonQuit->Left(), FormMain->ClientWidth() / 2 - QuitPanelHalfWidth);
    QCOMPARE(FormMain->PanelButtonQuit->Top(), FormMain->ClientHeight() / 2 - QuitPanelHalfHeight);
    CreateFreshForm();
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
