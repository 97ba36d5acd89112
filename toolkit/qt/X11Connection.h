// SPDX-License-Identifier: MIT
// The program's connection to the X server, where it runs on X11.
#pragma once

#include <QGuiApplication>
#include <xcb/xcb.h>

// Nothing on another platform (Wayland, offscreen).
inline xcb_connection_t* X11Connection() {
  auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return X11 ? X11->connection() : nullptr;
}

inline xcb_window_t X11RootWindow(xcb_connection_t* Connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
}
