// SPDX-License-Identifier: MIT
// The user's default locale, read as Windows programs read it.
#pragma once

#include "SysUtils.h"

#include <cstdint>

using LCID = std::uint32_t;
using LCTYPE = std::uint32_t;

inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
inline constexpr LCTYPE LOCALE_ILANGUAGE = 0x0001;

class ELocaleError : public Exception {
public:
  using Exception::Exception;
};

// Only the language identifier of the user's default locale is offered: it
// is written as four hexadecimal digits and a NUL, and the result is the
// number of characters written. The user's default locale is the POSIX one
// (LC_ALL, else LC_MESSAGES, else LANG: the first that is set and not empty),
// mapped to the Windows identifier through ICU. "C", "POSIX" and no locale at
// all give the invariant locale 0x007F; a well-formed locale that Windows has
// no identifier for gives 0x1000, as on Windows. A buffer too short for the
// field, or any other request, writes nothing and gives 0. A value that
// cannot be read as a locale name writes nothing and raises ELocaleError,
// whose message names the variable: unlike an empty field, that tells the
// user what to mend.
int GetLocaleInfoA(LCID Locale, LCTYPE LCType, char* LCData, int DataLength);
