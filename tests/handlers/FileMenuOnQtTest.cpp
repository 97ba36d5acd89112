// SPDX-License-Identifier: MIT
// What the File menu needs from the toolkit on Qt: keys arriving as
// virtual-key codes, no control taking the focus, the bevels' looks, glyph
// boxes drawn over their new hosts, and property sets that change nothing
// drawing nothing.
#include "FileMenuPlaces.h"
#include "FormFixture.h"
#include "QtNative.h"

#include <QWindow>
#include <functional>

namespace {

// Renders the widget and its children off screen, so a glyph box inside a panel is in the picture.
// RGB32 makes every pixel opaque, which lets pixel() be compared with QColor::rgb() and whole
// images with each other.
QImage Picture(QWidget* Widget) {
  return Widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
  // The counter watches the widget without owning it; as a QObject it drops out of the widget's
  // filters when it goes out of scope.
  explicit PaintCounter(QWidget* Watched) { Watched->installEventFilter(this); }
  int Count = 0;

protected:
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) ++Count;
    // False passes the event on, so the widget still paints while it is being counted.
    return false;
  }
};

} // namespace

Q_DECLARE_METATYPE(TBevelCut)

class FileMenuOnQtTest : public QObject {
  Q_OBJECT

private slots:
  // QTest runs this before every data row too, so no row sees a form that another row changed. The
  // pointer is at a fixed place before the form exists.
  void init() {
    PutPointer({0, 0});
    CreateFreshForm();
  }

  void KeysArriveAsVirtualKeyCodes_data() {
    QTest::addColumn<Qt::Key>("QtKey");
    QTest::addColumn<Qt::KeyboardModifiers>("Modifiers");
    QTest::addColumn<bool>("AutoRepeat");
    QTest::addColumn<int>("VirtualKey");
    QTest::addColumn<TShiftState>("Shift");
    const Qt::KeyboardModifiers None = Qt::NoModifier;
    QTest::newRow("Enter") << Qt::Key_Return << None << false << 13 << TShiftState();
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << false << 13 << TShiftState();
    QTest::newRow("Escape") << Qt::Key_Escape << None << false << 27 << TShiftState();
    QTest::newRow("Up") << Qt::Key_Up << None << false << 38 << TShiftState();
    QTest::newRow("Down, repeated") << Qt::Key_Down << None << true << 40 << TShiftState();
    // The Alt press carries no AltModifier here, yet ssAlt is expected: the key going down counts
    // as held. The repeated row below has the modifier and expects the same set.
    QTest::newRow("Alt alone") << Qt::Key_Alt << None << false << 18 << TShiftState(ssAlt);
    QTest::newRow("Alt, repeated") << Qt::Key_Alt << Qt::KeyboardModifiers(Qt::AltModifier) << true
                                   << 18 << TShiftState(ssAlt);
    QTest::newRow("Alt+F4") << Qt::Key_F4 << Qt::KeyboardModifiers(Qt::AltModifier) << false << 115
                            << TShiftState(ssAlt);
    QTest::newRow("F1") << Qt::Key_F1 << None << false << 112 << TShiftState();
    QTest::newRow("Shift+A") << Qt::Key_A << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << 65
                             << TShiftState(ssShift);
    QTest::newRow("Ctrl+Alt+7") << Qt::Key_7
                                << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
                                << false << 55 << (ssCtrl | ssAlt);
    // Shift comes from the modifiers and Alt from the key itself; the handler must see both
    // together.
    QTest::newRow("Shift+Alt") << Qt::Key_Alt << Qt::KeyboardModifiers(Qt::ShiftModifier) << false
                               << 18 << (ssShift | ssAlt);
    QTest::newRow("Tab") << Qt::Key_Tab << None << false << 9 << TShiftState();
  }
  void KeysArriveAsVirtualKeyCodes() {
    QFETCH(Qt::Key, QtKey);
    QFETCH(Qt::KeyboardModifiers, Modifiers);
    QFETCH(bool, AutoRepeat);
    EventSpy Seen(FormMain->OnKeyDown);
    // The press enters at the window, so the toolkit's own dispatch decides who receives it.
    // windowHandle() is null for a widget without a native window, so the form must have one by
    // now.
    QTest::simulateEvent(WidgetOf(FormMain)->windowHandle(), true, QtKey, Modifiers, QString(),
                         AutoRepeat);
    // One press, repeated or not, gives one call. A failed QCOMPARE leaves the function, so
    // Calls[0] is not read when nothing arrived.
    QCOMPARE(Seen.Calls.size(), 1u);
    QTEST(int(std::get<1>(Seen.Calls[0])), "VirtualKey");
    QTEST(std::get<2>(Seen.Calls[0]), "Shift");
  }

  void NoChildTakesTheKeyboardFocus() {
    // findChildren searches the whole tree, so controls nested inside panels count too. A child
    // that accepted the focus could receive the keys in place of the form.
    for (const QWidget* Child : WidgetOf(FormMain)->findChildren<QWidget*>())
      QVERIFY2(Child->focusPolicy() == Qt::NoFocus, Child->metaObject()->className());
  }

  void BevelLooksAreOnePixelFrames_data() {
    QTest::addColumn<TBevelCut>("Bevel");
    QTest::addColumn<TColor>("TopLeft");
    QTest::addColumn<TColor>("BottomRight");
    QTest::newRow("none") << bvNone << clBtnFace << clBtnFace;
    QTest::newRow("raised") << bvRaised << clBtnHighlight << clBtnShadow;
    QTest::newRow("lowered") << bvLowered << clBtnShadow << clBtnHighlight;
  }
  void BevelLooksAreOnePixelFrames() {
    QFETCH(TBevelCut, Bevel);
    QFETCH(TColor, TopLeft);
    QFETCH(TColor, BottomRight);
    // With equal colours a raised and a lowered frame would look alike, and the rows could pass
    // with the edges exchanged.
    QVERIFY(ColorToQColor(clBtnHighlight) != ColorToQColor(clBtnShadow));
    FormMain->PanelMainMenuFile->SetBevelOuter(Bevel);
    const QImage Title = Picture(WidgetOf(FormMain->PanelMainMenuFile));
    const int Right = Title.width() - 1;
    const int Bottom = Title.height() - 1;
    // Each edge is sampled five pixels along from a corner, because a corner pixel belongs to two
    // edges.
    QCOMPARE(Title.pixel(5, 0), ColorToQColor(TopLeft).rgb());
    QCOMPARE(Title.pixel(0, 5), ColorToQColor(TopLeft).rgb());
    QCOMPARE(Title.pixel(5, Bottom), ColorToQColor(BottomRight).rgb());
    QCOMPARE(Title.pixel(Right, 5), ColorToQColor(BottomRight).rgb());
    // One pixel further in, the face colour must be back, which holds the frame to a single pixel.
    QCOMPARE(Title.pixel(1, 1), ColorToQColor(clBtnFace).rgb());
  }

  // The highlighted item is navy with the closed door in its first 16
  // columns; the other keeps the face colour and shows the open door.
  void GlyphBoxesAreDrawnOverTheirNewHost() {
    // The click opens the dropdown, and the move highlights the lower item, which exchanges the
    // glyph boxes between the two items.
    Press(OnTitle);
    Release(OnTitle);
    Move(OnItem2);
    const QImage DontExit =
        Glyphs[1]->Native().Picture.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage Exit = Glyphs[2]->Native().Picture.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage Upper = Picture(WidgetOf(FormMain->PanelMainMenuFileExit1));
    const QImage Lower = Picture(WidgetOf(FormMain->PanelMainMenuFileExit2));
    // Comparing images covers their size as well as their pixels, so each glyph must be 16 by 16
    // and start at the item's top left corner.
    QCOMPARE(Lower.copy(0, 0, 16, 16), DontExit);
    QCOMPARE(Upper.copy(0, 0, 16, 16), Exit);
    QCOMPARE(Lower.pixel(Lower.width() - 1, 0), qRgb(0, 0, 128));
    QCOMPARE(Upper.pixel(Upper.width() - 1, 0), ColorToQColor(clBtnFace).rgb());
  }

  // Setting a value a control already has must not redraw it; the bevel is
  // the exception and redraws on every set.
  void UnchangedSetsRedrawNothing_data() {
    // An index into SetUnchanged in the test; the rows and that array must keep the same order.
    QTest::addColumn<int>("Property");
    QTest::addColumn<bool>("Redraws");
    QTest::newRow("Color") << 0 << false;
    QTest::newRow("Font.Color") << 1 << false;
    QTest::newRow("Caption") << 2 << false;
    QTest::newRow("Parent") << 3 << false;
    QTest::newRow("Visible") << 4 << false;
    QTest::newRow("BevelOuter") << 5 << true;
  }
  void UnchangedSetsRedrawNothing() {
    QFETCH(int, Property);
    TFormMain* F = FormMain;
    TPanel* Item = F->PanelMainMenuFileExit1;
    F->PanelMainMenuFileItems->Show();
    PaintCounter ItemPaints(WidgetOf(Item));
    // Waits for the paint that showing the dropdown causes, then takes it off the count, so that
    // only later paints are held against the set.
    QTRY_VERIFY(ItemPaints.Count > 0);
    ItemPaints.Count = 0;
    PaintCounter OtherPaints(WidgetOf(F->PanelMainMenuFileExit2));

    // Each entry writes back what the control already has. The Parent entry relies on the fresh
    // form, where PaintBoxDontExit already sits in the upper item.
    const std::function<void()> SetUnchanged[] = {
        [&] { Item->SetColor(Item->Color()); },
        [&] { Item->Font()->SetColor(Item->Font()->Color()); },
        [&] { Item->SetCaption(Item->Caption()); },
        [&] { F->PaintBoxDontExit->SetParent(Item); },
        [&] { F->PanelMainMenuFileItems->Show(); },
        [&] { Item->SetBevelOuter(Item->BevelOuter()); },
    };
    SetUnchanged[Property]();
    // A change elsewhere in the window; once it is drawn, so is anything
    // the set above marked for drawing.
    F->PanelMainMenuFileExit2->SetColor(clNavy);
    QTRY_VERIFY(OtherPaints.Count > 0);
    QFETCH(bool, Redraws);
    // Only whether the item painted matters, since Qt can merge several updates into one paint
    // event.
    QCOMPARE(ItemPaints.Count > 0, Redraws);
  }
};

TOUGHLUCK_TEST_MAIN(FileMenuOnQtTest)
#include "FileMenuOnQtTest.moc"
