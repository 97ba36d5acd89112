// SPDX-License-Identifier: MIT
// The language of the user's default locale as a Windows language
// identifier, as each platform finds it; GetLocaleInfoA writes it out. On
// Windows it has a file of its own, since the file that offers our
// GetLocaleInfoA must not see windows.h, which declares its own.
#pragma once

#include <cstdint>

// Raises ELocaleError where the user's locale cannot be read.
std::uint16_t UserDefaultLanguageId();
