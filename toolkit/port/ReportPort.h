// SPDX-License-Identifier: MIT
// What a port supplies to let the program speak outside its window, before
// the window or even the platform's objects exist.
#pragma once

#include <string_view>

// One line about what went wrong, without the program's name, which the
// port puts in front of it (or in a box's title).
void WriteReport(std::string_view Message);

// The text the user asked for; false where it could not be written.
bool WriteAnswer(std::string_view Text);
