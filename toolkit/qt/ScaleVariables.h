// SPDX-License-Identifier: MIT
// The variables in which a user tells Qt how large to draw: QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS (a factor for each screen, by order or by name)
// and QT_FONT_DPI, and the X server's Xft.dpi resource. Qt takes any number
// there, and a scale of a thousand asks for a window too large to allocate,
// one of 0 or "nan" for none at all. So each value is read before Qt does,
// and only a scale from a half to eight is let through (48 to 768 dots an
// inch).
#pragma once

#include <string_view>

// Whether the value of the variable Name asks for a scale the window can be
// shown at.
bool ScaleValueUsable(std::string_view Name, std::string_view Value);

// Whether the X server's resources (RESOURCE_MANAGER: "name:\tvalue" lines)
// give Xft.dpi a value the window can be shown at, or none.
bool XftDpiUsable(std::string_view Resources);

// Checks every one of the variables that is set and not empty, and says on
// stderr, in one line, which cannot be used.
bool ScaleVariablesUsable();
