// SPDX-License-Identifier: MIT
// A fresh main window for each test, built from its definition as the
// program builds it, with the window state back at its initial values.
#pragma once

#include "Application.h"
#include "FormDriving.h"
#include "Program.h"

#include <QTest>
#include <tuple>
#include <type_traits>
#include <vector>

// How a failed comparison shows a point.
inline char* toString(const TPoint& Point) {
  return QTest::toString(QStringLiteral("(%1, %2)").arg(Point.X).arg(Point.Y));
}

// The window's flags and measures, to read or to assign as a whole.
inline auto WindowFlagsAndMeasures() {
  return std::tie(AllowClose, FileMouseDown, MenuActive, FormAboveMinSize, QuitPanelWidth,
                  QuitPanelHeight, QuitPanelHalfWidth, QuitPanelHalfHeight, MenuItemsRight,
                  QuitPanelMinTop);
}

// As the program starts with them, read before any test has made a window.
inline const auto InitialFlagsAndMeasures =
    std::apply([](auto... Values) { return std::tuple(Values...); }, WindowFlagsAndMeasures());

inline void ResetWindowState() {
  WindowFlagsAndMeasures() = InitialFlagsAndMeasures;
  // The program keeps its glyphs to the end; a test that makes many windows frees them.
  delete Glyphs[1];
  delete Glyphs[2];
  Glyphs = {};
}

// Destroys any window of an earlier test and creates and shows a new one.
inline void CreateFreshForm() {
  Application->DestroyForms();
  FormMain = nullptr;
  ResetWindowState();
  Application->CreateForm(FormMain);
  FormMain->Show();
  QVERIFY(WaitUntilShown());
}

// Sizes the client area, which centres the quit panel again.
inline void SetClientSize(int Width, int Height) {
  FormMain->SetClientWidth(Width);
  FormMain->SetClientHeight(Height);
  QCOMPARE(FormMain->ClientWidth(), Width);
  QCOMPARE(FormMain->ClientHeight(), Height);
}

// The window most handler cases start from: a client area of 800 x 500 and
// the live poll silenced, so that only the calls a test makes move the panel.
inline void CreateQuietForm() {
  CreateFreshForm();
  FormMain->TimerMousePos->SetEnabled(false);
  SetClientSize(800, 500);
  QCOMPARE(QuitPanelMinTop, 18);
}

// Gives a test its own application object, so that one test's terminated
// mark cannot end another's loop.
class FreshApplication {
public:
  FreshApplication() : Previous(Application) { Application = &Own; }
  ~FreshApplication() {
    Own.DestroyForms();
    FormMain = nullptr;
    Application = Previous;
  }
  FreshApplication(const FreshApplication&) = delete;
  FreshApplication& operator=(const FreshApplication&) = delete;

private:
  TApplication Own;
  TApplication* Previous;
};

// Records every raising of an event and passes it on to the handler bound
// before, which it binds again when it goes.
template <typename... TArgs> class EventSpy {
public:
  explicit EventSpy(TEvent<TArgs...>& Event) : Event(Event), Before(Event) {
    Event.Bind([this](TArgs... Args) {
      Calls.emplace_back(Args...);
      Before(Args...);
    });
  }
  ~EventSpy() { Event = Before; }
  EventSpy(const EventSpy&) = delete;
  EventSpy& operator=(const EventSpy&) = delete;

  std::vector<std::tuple<std::decay_t<TArgs>...>> Calls;

private:
  TEvent<TArgs...>& Event;
  const TEvent<TArgs...> Before;
};

#define TOUGHLUCK_TEST_MAIN(TestClass)                                                             \
  int main(int argc, char** argv) {                                                                \
    TPlatform Platform(argc, argv);                                                                \
    TestClass Test;                                                                                \
    return QTest::qExec(&Test, argc, argv);                                                        \
  }
