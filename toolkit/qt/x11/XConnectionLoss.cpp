// SPDX-License-Identifier: MIT
#include "XConnectionLoss.h"

#include "Report.h"
#include "X11Connection.h"

#include <X11/Xlib.h>
#include <atomic>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* Connection = nullptr;
const char* DisplayName = "";
QtMessageHandler QtHandler = nullptr;
XIOErrorHandler XlibHandler = nullptr;
// Qt's event reader thread and the main thread may both notice.
std::atomic_flag Reported = ATOMIC_FLAG_INIT;

void ReportOnce() {
  if (Reported.test_and_set()) return;
  ReportLine("lost the connection to the X display \"%s\"", DisplayName);
}

// Whatever Qt says once the connection has broken is about that.
void OnQtMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
  if (xcb_connection_has_error(Connection)) return ReportOnce();
  QtHandler(Type, Context, Text);
}

// When this returns, Xlib ends the program with exit code 1.
int OnXlibIOError(Display*) {
  ReportOnce();
  return 0;
}

} // namespace

TXConnectionLossReport::TXConnectionLossReport() {
  Connection = X11Connection();
  if (!Connection) return;
  if (const char* Name = std::getenv("DISPLAY")) DisplayName = Name;
  QtHandler = qInstallMessageHandler(OnQtMessage);
  XlibHandler = XSetIOErrorHandler(OnXlibIOError);
}

TXConnectionLossReport::~TXConnectionLossReport() {
  if (!Connection) return;
  XSetIOErrorHandler(XlibHandler);
  qInstallMessageHandler(QtHandler);
  Connection = nullptr;
}

void EndIfXConnectionLost() {
  if (!Connection || !xcb_connection_has_error(Connection)) return;
  ReportOnce();
  std::exit(EXIT_FAILURE);
}
