// SPDX-License-Identifier: MIT
// The colour text is drawn in on a background, on the headless port's
// palette, that of Windows 10: a system colour that hardly stands out gives
// way to white or black, and any other colour stays.
#include "Graphics.h"

#include <QTest>

Q_DECLARE_METATYPE(TColor)

class TextColorTest : public QObject {
  Q_OBJECT

private slots:
  void DrawnIn_data() {
    QTest::addColumn<TColor>("Text");
    QTest::addColumn<TColor>("Background");
    QTest::addColumn<TColor>("Drawn");
    QTest::newRow("black caption text on navy") << clCaptionText << clNavy << clWhite;
    QTest::newRow("black caption text on a light face")
        << clCaptionText << clBtnFace << clCaptionText;
    QTest::newRow("button text on the button face") << clBtnText << clBtnFace << clBtnText;
    QTest::newRow("black button text on a dark grey") << clBtnText << TColor(0x00303030) << clWhite;
    QTest::newRow("white on a light face") << clBtnHighlight << clBtnFace << clBlack;
    QTest::newRow("a fixed colour, however faint")
        << TColor(0x00000010) << clNavy << TColor(0x00000010);
  }
  void DrawnIn() {
    QFETCH(TColor, Text);
    QFETCH(TColor, Background);
    QFETCH(TColor, Drawn);
    QCOMPARE(TextColorOn(Text, Background), Drawn);
  }
};

QTEST_APPLESS_MAIN(TextColorTest)
#include "TextColorTest.moc"
