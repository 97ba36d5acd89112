// SPDX-License-Identifier: MIT
#include "Locale.h"

#include "LocalePort.h"

#include <cstdio>
#include <cstring>

int GetLocaleInfoA(LCID Locale, LCTYPE LCType, char* LCData, int DataLength) {
  if (Locale != LOCALE_USER_DEFAULT || LCType != LOCALE_ILANGUAGE) return 0;
  char Field[5];
  // The field needs five bytes, so a DataLength of 4 writes nothing.
  if (!LCData || DataLength < static_cast<int>(sizeof Field)) return 0;
  // Lower-case digits, as Windows writes them.
  std::snprintf(Field, sizeof Field, "%04x", static_cast<unsigned>(UserDefaultLanguageId()));
  std::memcpy(LCData, Field, sizeof Field);
  // The NUL is counted: identifier 0x0409 is written as "0409" and gives 5.
  return sizeof Field;
}
