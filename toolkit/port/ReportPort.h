// SPDX-License-Identifier: MIT
// What a port supplies to let the program speak outside its window, before
// the window or even the platform's objects exist. The toolkit writes every
// word on stderr or stdout itself; where a program may have no terminal to
// read them in (one started from the desktop on Windows), the port shows
// them to the user as well, and says whether it did.
#pragma once

#include <string_view>

// One line about what went wrong, without the program's name.
bool AlsoShowReport(std::string_view Message);

// The text the user asked for.
bool AlsoShowAnswer(std::string_view Text);
