// SPDX-License-Identifier: MIT
// The window system the program runs on. X11 wherever an X display answers,
// XWayland included, since only there can the pointer be read anywhere on
// the screen and the window be placed; native Wayland where it is the only
// one; and whichever of the two the user named in QT_QPA_PLATFORM above both.
// Qt's other platforms (a framebuffer, an offscreen or a VNC one) show no
// window that a user could see, close or leave, or crash before they do; a
// name that is none of Qt's would end it with an abort.
#pragma once

#include <string_view>

enum class TWindowSystem { None, AsChosen, X11, Wayland, Unsupported, Unknown };

TWindowSystem ChooseWindowSystem(std::string_view Chosen, bool XAnswers, bool WaylandAnswers);
