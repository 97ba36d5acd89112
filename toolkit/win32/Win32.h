// SPDX-License-Identifier: MIT
// The Windows API for the toolkit's Win32 part, and the few conversions all
// of that part needs. Include it after the toolkit's own headers: windows.h
// defines macros (MessageBox, MB_OK, VK_RETURN ...) that would rewrite their
// declarations.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// TApplication::MessageBox is ours, not MessageBoxW.
#undef MessageBox

#include "Graphics.h"

#include <string>
#include <string_view>

std::wstring WideOf(std::string_view Utf8);
std::string Utf8Of(std::wstring_view Wide);

// A toolkit colour as GDI takes it: a system colour follows the desktop's
// palette.
COLORREF ColorRefOf(TColor Color);
