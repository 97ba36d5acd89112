// SPDX-License-Identifier: MIT
// At start-up, users whose default locale is one of a fixed list of
// languages get a message box, and the program ends after one pass of its
// message loop.
#pragma once

#include "SysUtils.h"

#include <array>
#include <cstdint>

extern std::uint16_t UserLanguageId;
extern const std::array<std::uint16_t, 31> ListedLanguageIds;
extern bool LanguageListed;
extern std::array<char, 9> LocaleBuffer;

// The box's texts; until Descramble they refer to these stored forms.
extern const char GateCaptionStored[9];
extern const char GateMessageStored[47];
extern AnsiString GateCaption;
extern AnsiString GateMessage;

bool IsListedLanguage();
void Descramble(AnsiString& S);

void UnitLocaleGateInitialization();
void UnitLocaleGateFinalization();
