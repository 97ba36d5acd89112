// SPDX-License-Identifier: MIT
// The window system the program runs on. X11 wherever an X display answers,
// XWayland included, since only there can the pointer be read anywhere on
// the screen and the window be placed; native Wayland where it is the only
// one; and whatever the user named in QT_QPA_PLATFORM above both.
#pragma once

#include <string_view>

enum class TWindowSystem { None, AsChosen, X11, Wayland };

TWindowSystem ChooseWindowSystem(std::string_view Chosen, bool XAnswers, bool WaylandAnswers);
