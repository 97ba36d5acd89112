// SPDX-License-Identifier: MIT
#include "WindowSystem.h"

#include "PlatformPort.h"
#include "Report.h"
#include "ScaleVariables.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

TWindowSystem ChooseWindowSystem(std::string_view Chosen, bool XAnswers, bool WaylandAnswers) {
  if (Chosen.starts_with("wayland"))
    return WaylandAnswers ? TWindowSystem::AsChosen : TWindowSystem::None;
  if (!Chosen.empty() && !Chosen.starts_with("xcb")) return TWindowSystem::Unsupported;
  if (XAnswers) return TWindowSystem::X11;
  if (Chosen.empty() && WaylandAnswers) return TWindowSystem::Wayland;
  return TWindowSystem::None;
}

namespace {

// The X server's resources (the RESOURCE_MANAGER text), if an X display
// answers. 64 KiB is far more than any desktop sets.
std::optional<std::string> XDisplayResources() {
  xcb_connection_t* Connection = xcb_connect(nullptr, nullptr);
  std::optional<std::string> Resources;
  if (xcb_connection_has_error(Connection) == 0) {
    const xcb_window_t Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
    xcb_get_property_reply_t* Reply = xcb_get_property_reply(
        Connection,
        xcb_get_property(Connection, 0, Root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 16384),
        nullptr);
    Resources.emplace();
    if (Reply) {
      Resources->assign(static_cast<const char*>(xcb_get_property_value(Reply)),
                        xcb_get_property_value_length(Reply));
      free(Reply);
    }
  }
  xcb_disconnect(Connection);
  return Resources;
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
    Path = std::string(RuntimeDir) + "/" + Path;
  }
  sockaddr_un Address{};
  Address.sun_family = AF_UNIX;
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

bool SelectWindowSystem() {
  if (!ScaleVariablesUsable()) return false;
  const char* ChosenValue = std::getenv("QT_QPA_PLATFORM");
  const std::string_view Chosen = ChosenValue ? ChosenValue : "";
  const bool MayUseX = Chosen.empty() || Chosen.starts_with("xcb");
  const std::optional<std::string> Resources =
      MayUseX ? XDisplayResources() : std::optional<std::string>();
  const bool XAnswers = Resources.has_value();
  const bool MayUseWayland = (Chosen.empty() && !XAnswers) || Chosen.starts_with("wayland");
  const bool WaylandAnswers = MayUseWayland && WaylandDisplayAnswers();
  switch (ChooseWindowSystem(Chosen, XAnswers, WaylandAnswers)) {
  case TWindowSystem::AsChosen:
    return true;
  case TWindowSystem::X11:
    if (!XftDpiUsable(*Resources)) {
      ReportLine("the X server's Xft.dpi cannot be used; give it a whole number from 48 to 768");
      return false;
    }
    if (Chosen.empty()) setenv("QT_QPA_PLATFORM", "xcb", 1);
    return true;
  case TWindowSystem::Wayland:
    setenv("QT_QPA_PLATFORM", "wayland", 1);
    return true;
  case TWindowSystem::Unsupported:
    ReportLine("QT_QPA_PLATFORM is \"%.*s\", on which no one could see the window; it runs on "
               "\"xcb\" (X11) and \"wayland\"",
               static_cast<int>(Chosen.size()), Chosen.data());
    return false;
  case TWindowSystem::None:
    break;
  }
  // Names only what was tried: a chosen Wayland says nothing of X.
  if (Chosen.starts_with("wayland")) {
    const char* Wayland = std::getenv("WAYLAND_DISPLAY");
    ReportLine("no Wayland display answers at \"%s\"; run it on a desktop", Wayland ? Wayland : "");
    return false;
  }
  const char* Display = std::getenv("DISPLAY");
  ReportLine("cannot open the X display \"%s\" and no Wayland display answers; run it on a "
             "desktop or set DISPLAY",
             Display ? Display : "");
  return false;
}
