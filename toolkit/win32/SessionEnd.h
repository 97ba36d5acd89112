// SPDX-License-Identifier: MIT
// Logging off or shutting down asks each window whether the session may
// end. While the program holds it up with a box, Windows (8 and later) lists
// it on its "preventing shutdown" screen; the box's text is given there as
// the reason, so that the user reads the program's own words.
#pragma once

#include "Win32.h"

#include <string_view>

// Marks the window's answer to the question as under way while it lives.
class TSessionEndQuery {
public:
  explicit TSessionEndQuery(HWND Window);
  ~TSessionEndQuery();
  TSessionEndQuery(const TSessionEndQuery&) = delete;
  TSessionEndQuery& operator=(const TSessionEndQuery&) = delete;
};

// A box is about to show: while a question is under way, its text becomes
// the window's reason for holding up the session's end.
void GiveSessionEndReason(std::string_view Text);

// The session's end has been settled, refused or not; the reason goes.
void DropSessionEndReason(HWND Window);
