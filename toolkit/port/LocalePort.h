// SPDX-License-Identifier: MIT
// What a port supplies for the locale: the language of the user's default
// locale as a Windows language identifier, which GetLocaleInfoA writes out.
// The Win32 port gives it a file of its own, since the file that offers our
// GetLocaleInfoA must not see windows.h, which declares its own.
#pragma once

#include <cstdint>

// Raises ELocaleError where the user's locale cannot be read.
std::uint16_t UserDefaultLanguageId();
