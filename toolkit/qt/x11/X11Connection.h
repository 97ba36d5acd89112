// SPDX-License-Identifier: MIT
// The program's connection to the X server, where it runs on X11.
#pragma once

#include <QGuiApplication>
#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>

// Nothing on another platform (Wayland, offscreen).
inline xcb_connection_t* X11Connection() {
  auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return X11 ? X11->connection() : nullptr;
}

inline xcb_window_t X11RootWindow(xcb_connection_t* Connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
}

// The atom of a name, made if the server has none yet; XCB_ATOM_NONE where
// the server does not answer.
inline xcb_atom_t InternedAtom(xcb_connection_t* Connection, std::string_view Name) {
  xcb_intern_atom_reply_t* Reply = xcb_intern_atom_reply(
      Connection, xcb_intern_atom(Connection, 0, Name.size(), Name.data()), nullptr);
  const xcb_atom_t Atom = Reply ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(Reply);
  return Atom;
}
