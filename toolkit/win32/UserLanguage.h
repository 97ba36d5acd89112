// SPDX-License-Identifier: MIT
// The language of the user's default locale, from a file of its own: the one
// that offers GetLocaleInfoA must not see windows.h, which declares its own.
#pragma once

#include <cstdint>

std::uint16_t UserDefaultLanguageId();
