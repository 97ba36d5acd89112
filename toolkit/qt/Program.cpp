// SPDX-License-Identifier: MIT
#include "Program.h"

#include "Application.h"
#include "Screen.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Errors that escape an event handler are reported and the loop goes on.
class TGuardedApplication : public QApplication {
public:
  using QApplication::QApplication;
  // Qt's event loop is not made to carry exceptions, so they are caught at the delivery that
  // raised them. Returning false reports the event as not handled. Only types derived from
  // std::exception are caught.
  bool notify(QObject* Receiver, QEvent* Event) override {
    try {
      return QApplication::notify(Receiver, Event);
    } catch (const std::exception& Error) {
      Application->ShowException(Error);
      return false;
    }
  }
};

// Works from the last unit started to the first. A unit leaves the list before its Finalization
// runs, and the list ends up empty.
void Finalize(std::vector<const TUnit*>& Started) {
  while (!Started.empty()) {
    const TUnit* Unit = Started.back();
    Started.pop_back();
    Unit->Finalization();
  }
}

} // namespace

// The Qt application is built in the initialiser list because the icons and the toolkit's globals
// made below come after it and may rely on it.
TPlatform::TPlatform(int& Argc, char** Argv)
    : Qt(std::make_unique<TGuardedApplication>(Argc, Argv)) {
  // Closing the last window does not by itself end Qt's event loop.
  QApplication::setQuitOnLastWindowClosed(false);
  // The class of WM_CLASS (X11) and the app id (Wayland), so that taskbars
  // match the window to its desktop entry.
  QApplication::setApplicationName(QStringLiteral(TOUGHLUCK_APP_ID));
  QApplication::setDesktopFileName(QStringLiteral(TOUGHLUCK_APP_ID));
  QIcon Icon;
  Icon.addFile(QStringLiteral(":/icons/MAINICON32.xpm"));
  Icon.addFile(QStringLiteral(":/icons/MAINICON16.xpm"));
  QApplication::setWindowIcon(Icon);
  Application = new TApplication;
  Screen = new TScreen;
  Mouse = new TMouse;
}

// The globals go in reverse order of creation. The Qt member is destroyed only after this body, so
// Qt still exists while they are deleted.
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
      // Listed before it runs, so a unit whose Initialization throws is finalised too: if the
      // third of five throws, the third, second and first are finalised and the last two are never
      // touched.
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
  // Forms are destroyed while the units are still initialised, since Finalize comes after.
  Application->DestroyForms();
  Finalize(Started);
  return EXIT_SUCCESS;
}

// Decides from the chosen platform name and the probe results alone. With no choice X goes before
// Wayland; a choice starting with "xcb" never falls back to Wayland, and one such as "offscreen"
// is accepted whatever the probes say.
TWindowSystem ChooseWindowSystem(std::string_view Chosen, bool XAnswers, bool WaylandAnswers) {
  if (Chosen.starts_with("wayland"))
    return WaylandAnswers ? TWindowSystem::AsChosen : TWindowSystem::None;
  if (!Chosen.empty() && !Chosen.starts_with("xcb")) return TWindowSystem::AsChosen;
  if (XAnswers) return TWindowSystem::X11;
  if (Chosen.empty() && WaylandAnswers) return TWindowSystem::Wayland;
  return TWindowSystem::None;
}

namespace {

bool XDisplayAnswers() {
  xcb_connection_t* Connection = xcb_connect(nullptr, nullptr);
  // xcb_connect returns an object even when it fails, so the error has to be asked for, and the
  // object is released either way.
  const bool Connected = xcb_connection_has_error(Connection) == 0;
  xcb_disconnect(Connection);
  return Connected;
}

// A compositor listens on a socket named by WAYLAND_DISPLAY, in
// XDG_RUNTIME_DIR unless the name is a path of its own.
bool WaylandDisplayAnswers() {
  const char* Name = std::getenv("WAYLAND_DISPLAY");
  if (!Name || !*Name) return false;
  std::string Path = Name;
  if (Path.front() != '/') {
    const char* RuntimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (!RuntimeDir) return false;
    // With "wayland-0" and "/run/user/1000" this gives "/run/user/1000/wayland-0".
    Path = std::string(RuntimeDir) + "/" + Path;
  }
  sockaddr_un Address{};
  Address.sun_family = AF_UNIX;
  // A path that would fill sun_path is refused, which leaves at least one byte of the zeroed array
  // to end the string.
  if (Path.size() >= sizeof Address.sun_path) return false;
  Path.copy(Address.sun_path, Path.size());
  const int Socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (Socket < 0) return false;
  const bool Connected =
      connect(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0;
  close(Socket);
  return Connected;
}

} // namespace

// Has to run before the QApplication is constructed, as Qt reads QT_QPA_PLATFORM then. Each
// display is probed only if its answer can matter: Wayland is not tried once X has answered. On
// false the reason has already been printed.
bool SelectWindowSystem() {
  const char* ChosenValue = std::getenv("QT_QPA_PLATFORM");
  const std::string_view Chosen = ChosenValue ? ChosenValue : "";
  const bool MayUseX = Chosen.empty() || Chosen.starts_with("xcb");
  const bool XAnswers = MayUseX && XDisplayAnswers();
  const bool MayUseWayland = (Chosen.empty() && !XAnswers) || Chosen.starts_with("wayland");
  const bool WaylandAnswers = MayUseWayland && WaylandDisplayAnswers();
  switch (ChooseWindowSystem(Chosen, XAnswers, WaylandAnswers)) {
  case TWindowSystem::AsChosen:
    return true;
  case TWindowSystem::X11:
    // A chosen value starting with "xcb" is left as the user wrote it; only an empty one is filled
    // in.
    if (Chosen.empty()) setenv("QT_QPA_PLATFORM", "xcb", 1);
    return true;
  case TWindowSystem::Wayland:
    // Reached only when nothing was chosen, so no user setting is overwritten.
    setenv("QT_QPA_PLATFORM", "wayland", 1);
    return true;
  case TWindowSystem::None:
    break;
  }
  // Names only what was tried: a chosen Wayland says nothing of X.
  if (Chosen.starts_with("wayland")) {
    const char* Wayland = std::getenv("WAYLAND_DISPLAY");
    std::fprintf(stderr, "toughluck: no Wayland display answers at \"%s\"; run it on a desktop\n",
                 Wayland ? Wayland : "");
    return false;
  }
  const char* Display = std::getenv("DISPLAY");
  std::fprintf(stderr,
               "toughluck: cannot open the X display \"%s\" and no Wayland display answers; run "
               "it on a desktop or set DISPLAY\n",
               Display ? Display : "");
  return false;
}
