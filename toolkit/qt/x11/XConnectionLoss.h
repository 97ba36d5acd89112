// SPDX-License-Identifier: MIT
// What the program says when its X server goes away under it.
#pragma once

// While it lives, a broken X connection is reported in one line naming the
// display, and the program still ends with exit code 1. Left alone, Qt and
// Xlib would say it in up to four lines between them: a failed repaint,
// Qt's own note, and Xlib's two-line report, depending on which of them
// noticed first. On platforms other than X11 it does nothing.
class TXConnectionLossReport {
public:
  // After Qt has opened its X connection, which installs Qt's handlers.
  TXConnectionLossReport();
  // Before Qt closes it.
  ~TXConnectionLossReport();
  TXConnectionLossReport(const TXConnectionLossReport&) = delete;
  TXConnectionLossReport& operator=(const TXConnectionLossReport&) = delete;
};

// Ends the program with exit code 1, after the report, once the X
// connection has broken. Qt up to 6.10 ends the process itself when it
// notices; later ones only ask the running event loops to end, and the
// program's own loop, which waits in processEvents, would wait for good.
void EndIfXConnectionLost();
