#include "Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <xcb/xcb.h>

TScreen* Screen = nullptr;
TMouse* Mouse = nullptr;

int TScreen::DesktopWidth() const {
  return QGuiApplication::primaryScreen()->virtualSize().width();
}

int TScreen::DesktopHeight() const {
  return QGuiApplication::primaryScreen()->virtualSize().height();
}

namespace {

std::optional<TPoint> QueryX11Pointer(xcb_connection_t* Connection) {
  const xcb_setup_t* Setup = xcb_get_setup(Connection);
  const xcb_window_t Root = xcb_setup_roots_iterator(Setup).data->root;
  xcb_query_pointer_reply_t* Reply =
      xcb_query_pointer_reply(Connection, xcb_query_pointer(Connection, Root), nullptr);
  if (!Reply) return std::nullopt;
  std::optional<TPoint> Where;
  if (Reply->same_screen) Where = TPoint{Reply->root_x, Reply->root_y};
  free(Reply);
  return Where;
}

} // namespace

std::optional<TPoint> TMouse::CursorPos() const {
  auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (X11 && X11->connection()) return QueryX11Pointer(X11->connection());
  const QPoint Where = QCursor::pos();
  return TPoint{Where.x(), Where.y()};
}
