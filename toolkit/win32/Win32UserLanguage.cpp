// SPDX-License-Identifier: MIT
#include "LocalePort.h"

#include "Win32.h"

// Windows itself always has an answer: there is no POSIX variable to misread.
std::uint16_t UserDefaultLanguageId() { return GetUserDefaultLangID(); }
