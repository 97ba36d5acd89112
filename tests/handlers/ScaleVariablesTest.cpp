// SPDX-License-Identifier: MIT
// Which values of Qt's scale variables and of the X server's Xft.dpi the
// program lets through to Qt.

#include "ScaleVariables.h"

#include <QTest>

namespace {

// Checks ScaleValueUsable and XftDpiUsable against two tables of inputs and expected answers. Each
// data function turns its table into rows that carry only an index, and the test of the matching
// name uses that index to compare one call with the row's Usable. The tables are constant and no
// state passes between rows, so a new case is just one more table line. Usable is true for a value
// within bounds and, in the Xft.dpi table, also for one that Qt ignores.
struct Case {
  const char* Variable;
  const char* Value;
  bool Usable;
};

// The range is tested from both sides: factors 0.5 and 8 pass while 0.1 and 1000 fail. The DPI
// limits are the same range on a base of 96, since 96 * 0.5 = 48 and 96 * 8 = 768. The whole text
// has to be a number, so a trailing letter, a leading space or a decimal comma fails. In a screen
// list one bad entry spoils the rest, and an empty entry is refused between semicolons but not
// after the last one.
constexpr Case Cases[] = {
    {"QT_SCALE_FACTOR", "1", true},
    {"QT_SCALE_FACTOR", "2", true},
    {"QT_SCALE_FACTOR", "1.25", true},
    {"QT_SCALE_FACTOR", "0.5", true},
    {"QT_SCALE_FACTOR", "8", true},
    {"QT_SCALE_FACTOR", "1000", false},
    {"QT_SCALE_FACTOR", "0", false},
    {"QT_SCALE_FACTOR", "-1", false},
    {"QT_SCALE_FACTOR", "0.1", false},
    {"QT_SCALE_FACTOR", "nan", false},
    {"QT_SCALE_FACTOR", "inf", false},
    {"QT_SCALE_FACTOR", "1e308", false},
    {"QT_SCALE_FACTOR", "2x", false},
    {"QT_SCALE_FACTOR", " 2", false},
    {"QT_SCALE_FACTOR", "1,5", false},
    {"QT_SCREEN_SCALE_FACTORS", "1;2", true},
    {"QT_SCREEN_SCALE_FACTORS", "HDMI-1=1.5;DP-2=2;", true},
    {"QT_SCREEN_SCALE_FACTORS", "1000", false},
    {"QT_SCREEN_SCALE_FACTORS", "1;0", false},
    {"QT_SCREEN_SCALE_FACTORS", "HDMI-1=", false},
    {"QT_SCREEN_SCALE_FACTORS", "1;;2", false},
    {"QT_FONT_DPI", "96", true},
    {"QT_FONT_DPI", "192", true},
    {"QT_FONT_DPI", "48", true},
    {"QT_FONT_DPI", "768", true},
    {"QT_FONT_DPI", "100000", false},
    {"QT_FONT_DPI", "47", false},
    {"QT_FONT_DPI", "96.5", false},
    {"QT_FONT_DPI", "-96", false},
};

struct ResourcesCase {
  const char* Name;
  std::string_view Resources; // the X server's RESOURCE_MANAGER
  bool Usable;
  // Stays last and has a default, so that rows about the resources alone can leave it out.
  std::string_view XSettings = {}; // the XSETTINGS manager's settings
};

// XSETTINGS settings, least significant byte first: the header (byte
// order, serial, count), then each setting's type, name length, name
// (padded to four), last change and value.
constexpr char XftDpi5000[] = "\0\0\0\0"
                              "\0\0\0\0"
                              "\2\0\0\0"
                              "\1\0\x0d\0Net/ThemeName"
                              "\0\0\0"
                              "\0\0\0\0"
                              "\5\0\0\0Hello\0\0\0"
                              "\0\0\7\0Xft/DPI\0"
                              "\0\0\0\0"
                              "\0\x20\x4e\0";
// The leading 1 in place of 0 marks the other byte order, so the count and the name length have
// their low byte last.
constexpr char XftDpi144BigEndian[] = "\1\0\0\0"
                                      "\0\0\0\0"
                                      "\0\0\0\1"
                                      "\0\0\0\7Xft/DPI\0"
                                      "\0\0\0\0"
                                      "\0\2\x40\0";
// The same with its count saying more settings than there are.
constexpr char Truncated[] = "\0\0\0\0"
                             "\0\0\0\0"
                             "\x50\0\0\0"
                             "\0\0\7\0Xft/DPI";

// The settings contain zero bytes, so their views need an explicit length; one made from the
// pointer alone would end at the first zero. Taking 1 from sizeof drops the literal's own
// terminator, so that Truncated really stops right after the name.
constexpr ResourcesCase ResourcesCases[] = {
    {"no resources", "", true},
    {"no Xft.dpi", "Xft.antialias:\t1\n", true},
    {"scale 1", "Xft.dpi:\t96\n", true},
    {"scale 2 among others", "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n", true},
    {"a thousand times", "Xft.dpi:\t100000\n", false},
    {"one dot an inch", "Xft.antialias:\t1\nXft.dpi:\t1\n", false},
    {"spaced after the tab, at the end", "Xft.dpi:\t  100000", false},
    {"spaces for the tab, which Qt ignores", "Xft.dpi:  100000", true},
    {"not a number, which Qt ignores", "Xft.dpi:\tlarge\n", true},
    {"none, which Qt ignores", "Xft.dpi:\t0\n", true},
    {"a fraction, which Qt rounds", "Xft.dpi:\t1000.5\n", false},
    {"a fraction within bounds", "Xft.dpi:\t143.6\n", true},
    {"the last line counts", "Xft.dpi:\t96\nXft.dpi:\t4000.0\n", false},
    {"the last line counts, the first one too large", "Xft.dpi:\t4000\nXft.dpi:\t96\n", true},
    {"XSETTINGS first", "Xft.dpi:\t96\n", false, {XftDpi5000, sizeof XftDpi5000 - 1}},
    {"XSETTINGS within bounds over resources that are not",
     "Xft.dpi:\t100000\n",
     true,
     {XftDpi144BigEndian, sizeof XftDpi144BigEndian - 1}},
    {"XSETTINGS cut short: the resources count",
     "Xft.dpi:\t100000\n",
     false,
     {Truncated, sizeof Truncated - 1}},
};

} // namespace

class ScaleVariablesTest : public QObject {
  Q_OBJECT
private slots:
  void Value_data() {
    QTest::addColumn<int>("Index");
    for (int Index = 0; Index < int(std::size(Cases)); ++Index)
      QTest::addRow("%s=%s", Cases[Index].Variable, Cases[Index].Value) << Index;
  }

  void Value() {
    QFETCH(int, Index);
    const Case& C = Cases[Index];
    QCOMPARE(ScaleValueUsable(C.Variable, C.Value), C.Usable);
  }

  void XftDpi_data() {
    QTest::addColumn<int>("Index");
    for (int Index = 0; Index < int(std::size(ResourcesCases)); ++Index)
      QTest::newRow(ResourcesCases[Index].Name) << Index;
  }

  void XftDpi() {
    QFETCH(int, Index);
    const ResourcesCase& C = ResourcesCases[Index];
    QCOMPARE(XftDpiUsable(C.Resources, C.XSettings), C.Usable);
  }
};

QTEST_APPLESS_MAIN(ScaleVariablesTest)
#include "ScaleVariablesTest.moc"
