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
