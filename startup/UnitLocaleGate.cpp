// SPDX-License-Identifier: MIT
#include "UnitLocaleGate.h"

#include "Application.h"
#include "Locale.h"

#include <algorithm>

std::uint16_t UserLanguageId = 0xFFFF;

const std::array<std::uint16_t, 31> ListedLanguageIds = {
    0x0401, 0x0801, 0x0C01, 0x1001, 0x1401, 0x1801, 0x1C01, 0x2001, 0x2401, 0x2801, 0x2C01,
    0x3001, 0x3401, 0x3801, 0x3C01, 0x4001, 0x0402, 0x0405, 0x0415, 0x0418, 0x0419, 0x041A,
    0x0C1A, 0x041B, 0x041C, 0x041F, 0x0422, 0x0423, 0x0424, 0x081A, 0x0429,
};

bool LanguageListed = false;
std::array<char, 9> LocaleBuffer = {};

// Made by scripts/scramble.py, so that the texts do not show in the binary.
const char GateCaptionStored[9] = "\xAC\x3C\xB1\x3C\xBA\x6B\xBA\x6B";
const char GateMessageStored[47] =
    "\xAB\x3C\xAA\x26\xF9\x75\xE5\x7C\xF7\x7F\xE1\x6C\xF6\x29\xBF\x33\xEC\x7D\xED\x66\xB9\x27\xAE"
    "\x30\xA6\x35\xAB\x36\xA5\x3F\xE0\x76\xE7\x38\xBE\x2E\xA4\x29\xF6\x7B\xE1\x79\xEF\x7F\xEE\x3F";
AnsiString GateCaption = AnsiString::Constant(GateCaptionStored);
AnsiString GateMessage = AnsiString::Constant(GateMessageStored);

bool IsListedLanguage() {
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_ILANGUAGE, LocaleBuffer.data(), LocaleBuffer.size());
  const auto End = std::find(LocaleBuffer.begin(), LocaleBuffer.end(), '\0');
  // "$" and at most 9 characters: the whole field always fits.
  const AnsiString Field(LocaleBuffer.data(), static_cast<int>(End - LocaleBuffer.begin()));
  UserLanguageId = static_cast<std::uint16_t>(StrToInt(AnsiString("$") + Field));
  return std::find(ListedLanguageIds.begin(), ListedLanguageIds.end(), UserLanguageId) !=
         ListedLanguageIds.end();
}

// From the end towards the front, so that S[i-1] still holds its stored
// value when S[i] is worked out. The first write copies a constant text.
void Descramble(AnsiString& S) {
  if (S.IsEmpty()) return;
  for (int i = S.Length(); i >= 2; --i)
    S[i] = static_cast<char>(S[i] ^ ~S[i - 1]);
  S[1] = static_cast<char>(~S[1]);
}

void UnitLocaleGateInitialization() {
  LanguageListed = IsListedLanguage();
  if (!LanguageListed) return;
  Descramble(GateCaption);
  Descramble(GateMessage);
  Application->MessageBox(GateMessage, GateCaption, MB_OK | MB_ICONERROR);
  Application->Terminate();
  // Takes the quit request now, so that the loop ends after its first pass.
  Application->ProcessMessages();
}

void UnitLocaleGateFinalization() {
  GateMessage.Release();
  GateCaption.Release();
}
