// SPDX-License-Identifier: MIT
#include "UserLanguage.h"

#include "Win32.h"

// Hands on Windows' 16-bit language identifier without exposing a Windows type.
std::uint16_t UserDefaultLanguageId() { return GetUserDefaultLangID(); }
