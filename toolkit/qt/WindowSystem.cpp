// SPDX-License-Identifier: MIT
#include "WindowSystem.h"

#include "PlatformPort.h"
#include "Report.h"
#include "ScaleVariables.h"
#include "x11/X11Connection.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// Qt's platforms on Linux besides xcb: Wayland's, and those that show no
// window a user could see.
constexpr std::string_view WaylandPlatforms[] = {"wayland", "wayland-egl"};
constexpr std::string_view OtherPlatforms[] = {"linuxfb", "offscreen", "minimal",      "minimalegl",
                                               "vnc",     "eglfs",     "vkkhrdisplay", "directfb"};

bool OneOf(std::string_view Name, std::span<const std::string_view> Names) {
  return std::ranges::find(Names, Name) != Names.end();
}

// The platform QT_QPA_PLATFORM names: the first of a list of them (parted
// by ';'), without its options (after ':').
std::string_view ChosenPlatform(std::string_view Chosen) {
  return Chosen.substr(0, Chosen.find_first_of(":;"));
}

} // namespace

TWindowSystem ChooseWindowSystem(std::string_view Chosen, bool XAnswers, bool WaylandAnswers) {
  const std::string_view Platform = ChosenPlatform(Chosen);
  if (OneOf(Platform, WaylandPlatforms))
    return WaylandAnswers ? TWindowSystem::AsChosen : TWindowSystem::None;
  if (OneOf(Platform, OtherPlatforms)) return TWindowSystem::Unsupported;
  if (!Platform.empty() && Platform != "xcb") return TWindowSystem::Unknown;
  if (XAnswers) return TWindowSystem::X11;
  if (Platform.empty() && WaylandAnswers) return TWindowSystem::Wayland;
  return TWindowSystem::None;
}

namespace {

// What an X display that answers tells before the program starts on it: its
// resources (the RESOURCE_MANAGER text), the desktop's XSETTINGS, and
// whether it has the screen that DISPLAY names (":0.1" names the second).
struct TXDisplay {
  std::string Resources;
  std::string XSettings;
  bool HasScreen;
};

// 64 KiB is far more than any desktop sets.
std::string Property(xcb_connection_t* Connection, xcb_window_t Window, xcb_atom_t Name,
                     xcb_atom_t Type) {
  xcb_get_property_reply_t* Reply = xcb_get_property_reply(
      Connection, xcb_get_property(Connection, 0, Window, Name, Type, 0, 16384), nullptr);
  std::string Value;
  if (Reply) {
    Value.assign(static_cast<const char*>(xcb_get_property_value(Reply)),
                 xcb_get_property_value_length(Reply));
    free(Reply);
  }
  return Value;
}

// The settings are a property of the window that owns the screen's
// XSETTINGS selection, where a settings manager runs.
std::string XSettingsOf(xcb_connection_t* Connection, int Screen) {
  const xcb_atom_t Selection = InternedAtom(Connection, "_XSETTINGS_S" + std::to_string(Screen));
  xcb_get_selection_owner_reply_t* Owner = xcb_get_selection_owner_reply(
      Connection, xcb_get_selection_owner(Connection, Selection), nullptr);
  const xcb_window_t Manager = Owner ? Owner->owner : xcb_window_t{XCB_WINDOW_NONE};
  free(Owner);
  if (Manager == XCB_WINDOW_NONE) return {};
  return Property(Connection, Manager, InternedAtom(Connection, "_XSETTINGS_SETTINGS"),
                  XCB_ATOM_ANY);
}

std::optional<TXDisplay> ProbeXDisplay() {
  int Screen = 0;
  xcb_connection_t* Connection = xcb_connect(nullptr, &Screen);
  std::optional<TXDisplay> Display;
  if (xcb_connection_has_error(Connection) == 0) {
    const xcb_window_t Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
    Display.emplace();
    Display->HasScreen = Screen < xcb_setup_roots_length(xcb_get_setup(Connection));
    Display->Resources = Property(Connection, Root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING);
    if (Display->HasScreen) Display->XSettings = XSettingsOf(Connection, Screen);
  }
  xcb_disconnect(Connection);
  return Display;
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
  // A path that exactly fills sun_path is refused as well, because copy writes no terminator and
  // the last zero of the cleared Address has to remain.
  if (Path.size() >= sizeof Address.sun_path) return false;
  Path.copy(Address.sun_path, Path.size());
  const int Socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (Socket < 0) return false;
  // The connection is only a probe: it sends nothing and is closed at once.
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
  const std::string_view Platform = ChosenPlatform(Chosen);
  const bool MayUseX = Platform.empty() || Platform == "xcb";
  const std::optional<TXDisplay> XDisplay = MayUseX ? ProbeXDisplay() : std::nullopt;
  const bool XAnswers = XDisplay.has_value();
  const bool ChoseWayland = OneOf(Platform, WaylandPlatforms);
  const bool MayUseWayland = (Platform.empty() && !XAnswers) || ChoseWayland;
  const bool WaylandAnswers = MayUseWayland && WaylandDisplayAnswers();
  switch (ChooseWindowSystem(Chosen, XAnswers, WaylandAnswers)) {
  case TWindowSystem::AsChosen:
    return true;
  case TWindowSystem::X11:
    if (!XDisplay->HasScreen) {
      ReportLine("the X display \"%s\" has no such screen; name one it has in DISPLAY, such as "
                 "\":0\"",
                 std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
      return false;
    }
    if (!XftDpiUsable(XDisplay->Resources, XDisplay->XSettings)) {
      ReportLine("the desktop's Xft.dpi cannot be used; give it a whole number from 48 to 768");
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
  case TWindowSystem::Unknown:
    ReportLine("QT_QPA_PLATFORM is \"%.*s\", which names no platform of Qt's; it runs on "
               "\"xcb\" (X11) and \"wayland\"",
               static_cast<int>(Chosen.size()), Chosen.data());
    return false;
  case TWindowSystem::None:
    break;
  }
  // Names only what was tried: a chosen Wayland says nothing of X.
  if (ChoseWayland) {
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
