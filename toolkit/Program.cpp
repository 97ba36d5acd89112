/*
 * Sets up the global toolkit objects on top of a Qt application, runs the program's units around
 * its main block, and probes for an X display. RunUnits and the guarded event dispatch both reach
 * through the global Application, so a TPlatform has to exist before RunUnits is called and
 * outlive it. DisplayAvailable needs neither and can run first.
 */
#include "Program.h"

#include "Application.h"
#include "Screen.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Errors that escape an event handler are reported and the loop goes on.
class TGuardedApplication : public QApplication {
public:
  using QApplication::QApplication;
  bool notify(QObject* Receiver, QEvent* Event) override {
    try {
      return QApplication::notify(Receiver, Event);
    } catch (const std::exception& Error) {
      Application->ShowException(Error);
      // Tells Qt that the event was not handled.
      return false;
    }
  }
};

void Finalize(std::vector<const TUnit*>& Started) {
  while (!Started.empty()) {
    const TUnit* Unit = Started.back();
    Started.pop_back();
    Unit->Finalization();
  }
}

} // namespace

TPlatform::TPlatform(int& Argc, char** Argv)
    : Qt(std::make_unique<TGuardedApplication>(Argc, Argv)) {
  // Closing the last window does not end the event loop by itself.
  QApplication::setQuitOnLastWindowClosed(false);
  QIcon Icon;
  Icon.addFile(QStringLiteral(":/icons/MAINICON32"));
  Icon.addFile(QStringLiteral(":/icons/MAINICON16"));
  QApplication::setWindowIcon(Icon);
  Application = new TApplication;
  Screen = new TScreen;
  Mouse = new TMouse;
}

TPlatform::~TPlatform() {
  delete Mouse;
  delete Screen;
  delete Application;
  Mouse = nullptr;
  Screen = nullptr;
  Application = nullptr;
}

int RunUnits(std::span<const TUnit> Units, void (*MainBlock)()) {
  std::vector<const TUnit*> Started;
  try {
    for (const TUnit& Unit : Units) {
      // Recorded before it runs, so a throwing unit is finalized too: if the third of five throws,
      // units 3, 2, 1 are finalized.
      Started.push_back(&Unit);
      Unit.Initialization();
    }
  } catch (const std::exception& Error) {
    Finalize(Started);
    // The error's own words name what is wrong; the user needs no more to
    // mend it.
    std::fprintf(stderr, "toughluck: %s\n", Error.what());
    return EXIT_FAILURE;
  }
  MainBlock();
  // Forms are destroyed while what the units set up still exists.
  Application->DestroyForms();
  Finalize(Started);
  return EXIT_SUCCESS;
}

bool DisplayAvailable() {
  const QByteArray Platform = qgetenv("QT_QPA_PLATFORM");
  // Another platform plugin needs no X display: "offscreen" gives true at once, while "xcb" or an
  // unset variable goes on to connect.
  if (!Platform.isEmpty() && !Platform.startsWith("xcb")) return true;
  xcb_connection_t* Connection = xcb_connect(nullptr, nullptr);
  // xcb_connect does not return null on failure; the error shows only here, and a failed
  // connection must still be disconnected.
  const bool Connected = xcb_connection_has_error(Connection) == 0;
  xcb_disconnect(Connection);
  if (!Connected) {
    const char* Display = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "toughluck: cannot open the X display \"%s\"; run it on an X11 desktop "
                 "or set DISPLAY\n",
                 Display ? Display : "");
  }
  return Connected;
}
