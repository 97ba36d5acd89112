// SPDX-License-Identifier: MIT
// The variables in which a user tells Qt how large to draw: QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS (a factor for each screen, by order or by name)
// and QT_FONT_DPI, and the X server's Xft.dpi resource. Qt takes any number
// there, and a scale of a thousand asks for a window too large to allocate,
// one of 0 or "nan" for none at all. So each value is read before Qt does,
// and only a scale from a half to eight is let through (48 to 768 dots an
// inch).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Whether the value of the variable Name asks for a scale the window can be
// shown at.
bool ScaleValueUsable(std::string_view Name, std::string_view Value);

// Whether the desktop's dots an inch, which Qt reads from the XSETTINGS
// manager's settings (its _XSETTINGS_SETTINGS property) or else from the X
// server's resources (RESOURCE_MANAGER: "name:\tvalue" lines), are a value
// the window can be shown at, or none.
bool XftDpiUsable(std::string_view Resources, std::string_view XSettings);

// The integer setting Name among XSETTINGS settings, where they have it.
std::optional<std::int32_t> XSettingsInteger(std::string_view Settings, std::string_view Name);

// Checks every one of the variables that is set and not empty, and says on
// stderr, in one line, which cannot be used.
bool ScaleVariablesUsable();
