// SPDX-License-Identifier: MIT
// Which window system a run picks from what the user set and what answers.

#include "WindowSystem.h"

#include <QTest>

namespace {

// Checks ChooseWindowSystem against a table that pairs the user's platform choice with which
// servers answer. The data function passes each row's index to the test, which makes one call and
// compares the result. Whether X or Wayland answers is a plain argument, so the outcome does not
// depend on the desktop the test runs on.
struct Case {
  const char* Name;
  const char* Chosen; // QT_QPA_PLATFORM
  bool XAnswers;
  bool WaylandAnswers;
  TWindowSystem Expected;
};

// Without a choice by the user, X11 wins whenever X answers, even beside Wayland. A choice is not
// swapped for another system: xcb without X gives None although Wayland answers. Options after a
// colon are dropped and the first name of a list decides, but names must match whole, so xcbx is
// Unknown, whereas linuxfb is recognised and Unsupported.
constexpr Case Cases[] = {
    {"X11 desktop", "", true, false, TWindowSystem::X11},
    {"Wayland session with XWayland", "", true, true, TWindowSystem::X11},
    {"Wayland only", "", false, true, TWindowSystem::Wayland},
    {"nothing answers", "", false, false, TWindowSystem::None},
    {"user chose xcb", "xcb", true, true, TWindowSystem::X11},
    {"user chose xcb without X", "xcb", false, true, TWindowSystem::None},
    {"user chose xcb with options", "xcb:foo", true, false, TWindowSystem::X11},
    {"user chose wayland", "wayland", true, true, TWindowSystem::AsChosen},
    {"user chose wayland without a compositor", "wayland", true, false, TWindowSystem::None},
    {"user chose a framebuffer", "linuxfb", true, false, TWindowSystem::Unsupported},
    {"user chose offscreen", "offscreen", true, true, TWindowSystem::Unsupported},
    {"user chose VNC", "vnc", false, false, TWindowSystem::Unsupported},
    {"user chose Wayland's EGL plugin", "wayland-egl", true, true, TWindowSystem::AsChosen},
    {"user chose Wayland first of a list", "wayland;xcb", true, true, TWindowSystem::AsChosen},
    {"a name that begins like xcb's", "xcbx", true, false, TWindowSystem::Unknown},
    {"an integration's name, not a platform's", "xcb_glx", true, false, TWindowSystem::Unknown},
    {"a name that begins like Wayland's", "waylandx", true, true, TWindowSystem::Unknown},
};

} // namespace

class WindowSystemTest : public QObject {
  Q_OBJECT
private slots:
  void Choice_data() {
    QTest::addColumn<int>("Index");
    for (int Index = 0; Index < int(std::size(Cases)); ++Index)
      QTest::newRow(Cases[Index].Name) << Index;
  }

  void Choice() {
    QFETCH(int, Index);
    const Case& C = Cases[Index];
    QCOMPARE(ChooseWindowSystem(C.Chosen, C.XAnswers, C.WaylandAnswers), C.Expected);
  }
};

QTEST_APPLESS_MAIN(WindowSystemTest)
#include "WindowSystemTest.moc"
