// SPDX-License-Identifier: MIT
#include "Locale.h"
#include "LocalePort.h"

#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/uscript.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using TLanguageId = std::uint16_t;

constexpr TLanguageId InvariantLanguage = 0x007F;
constexpr TLanguageId UnspecifiedLanguage = 0x1000;

// Real locale names are a few dozen characters; anything longer is not one.
constexpr std::size_t LongestLocaleName = 64;

// The POSIX order in which a program finds the locale of its messages.
constexpr const char* LocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

// language[_territory][.codeset][@modifier]; the codeset says nothing about
// the language and is dropped.
struct TPosixLocale {
  std::string Language;
  std::string Territory;
  std::string Modifier;
};

// Plain ASCII tests: the C library's would follow the very locale being read.
bool IsLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsAlphanumeric(char C) { return IsLetter(C) || IsDigit(C); }
bool IsCodesetCharacter(char C) { return IsAlphanumeric(C) || C == '-' || C == '_'; }

bool AllOf(std::string_view Text, bool (*Test)(char)) {
  for (char C : Text)
    if (!Test(C)) return false;
  return true;
}

bool IsInvariant(std::string_view Language) { return Language == "C" || Language == "POSIX"; }

bool IsLanguage(std::string_view Text) {
  return IsInvariant(Text) || (Text.size() >= 2 && Text.size() <= 8 && AllOf(Text, IsLetter));
}

bool IsTerritory(std::string_view Text) {
  return Text.empty() || (Text.size() == 2 && AllOf(Text, IsLetter)) ||
         (Text.size() == 3 && AllOf(Text, IsDigit));
}

// Moves what follows Separator into Part; a separator with nothing after it
// makes the name malformed.
bool SplitOff(std::string_view& Name, char Separator, std::string& Part) {
  const auto At = Name.find(Separator);
  if (At == std::string_view::npos) return true;
  Part = Name.substr(At + 1);
  Name = Name.substr(0, At);
  return !Part.empty();
}

std::optional<TPosixLocale> ParsePosixLocale(std::string_view Name) {
  if (Name.size() > LongestLocaleName) return std::nullopt;
  TPosixLocale Locale;
  std::string Codeset;
  if (!SplitOff(Name, '@', Locale.Modifier) || !SplitOff(Name, '.', Codeset) ||
      !SplitOff(Name, '_', Locale.Territory))
    return std::nullopt;
  Locale.Language = Name;
  if (!IsLanguage(Locale.Language) || !IsTerritory(Locale.Territory) ||
      !AllOf(Codeset, IsCodesetCharacter) || !AllOf(Locale.Modifier, IsAlphanumeric))
    return std::nullopt;
  return Locale;
}

using TIcuCall = int32_t (*)(const char*, char*, int32_t, UErrorCode*);

// Runs one of ICU's locale calls that fill a buffer; an error, or a result
// that does not fit, makes the name unreadable.
std::optional<std::string> Icu(TIcuCall Call, const std::string& Id) {
  char Buffer[ULOC_FULLNAME_CAPACITY];
  UErrorCode Status = U_ZERO_ERROR;
  const int32_t Length = Call(Id.c_str(), Buffer, sizeof Buffer, &Status);
  if (U_FAILURE(Status) || Status == U_STRING_NOT_TERMINATED_WARNING) return std::nullopt;
  return std::string(Buffer, Length);
}

// The POSIX modifiers "latin", "cyrillic", "devanagari" name the script;
// the others ("euro", "valencia") go on as ICU's variant.
std::string IcuLocaleId(const TPosixLocale& Locale) {
  const int Script = Locale.Modifier.empty()
                         ? UCHAR_INVALID_CODE
                         : u_getPropertyValueEnum(UCHAR_SCRIPT, Locale.Modifier.c_str());
  std::string Id = Locale.Language;
  if (Script != UCHAR_INVALID_CODE)
    Id += std::string("_") + uscript_getShortName(static_cast<UScriptCode>(Script));
  if (!Locale.Territory.empty()) Id += "_" + Locale.Territory;
  if (!Locale.Modifier.empty() && Script == UCHAR_INVALID_CODE) Id += "@" + Locale.Modifier;
  return Id;
}

// ICU falls back to the bare language when it knows no identifier for the
// whole locale; only an identifier of the same region counts.
std::optional<TLanguageId> LanguageIdInRegion(const std::string& Id, const std::string& Region) {
  const uint32_t Lcid = uloc_getLCID(Id.c_str());
  if (Lcid == 0) return std::nullopt;
  char Found[ULOC_FULLNAME_CAPACITY];
  UErrorCode Status = U_ZERO_ERROR;
  uloc_getLocaleForLCID(Lcid, Found, sizeof Found, &Status);
  if (U_FAILURE(Status) || Status == U_STRING_NOT_TERMINATED_WARNING) return std::nullopt;
  if (Icu(uloc_getCountry, Found) != Region) return std::nullopt;
  return static_cast<TLanguageId>(Lcid & 0xFFFF);
}

// The locale with the script its language is most likely written in, where
// it names none ("sr_CS" becomes "sr_Cyrl_CS"). Only the script is taken
// from ICU's likely subtags: since ICU 76 they also replace a territory that
// no longer exists ("sr_CS" gives "sr_Cyrl_RS"), which is another locale.
std::optional<std::string> WithLikelyScript(const std::string& Id) {
  const std::optional<std::string> Script = Icu(uloc_getScript, Id);
  const std::optional<std::string> Likely = Icu(uloc_addLikelySubtags, Id);
  const std::optional<std::string> Language = Icu(uloc_getLanguage, Id);
  if (!Script || !Likely || !Language) return std::nullopt;
  if (!Script->empty()) return Id;
  const std::optional<std::string> LikelyScript = Icu(uloc_getScript, *Likely);
  if (!LikelyScript) return std::nullopt;
  if (LikelyScript->empty()) return Id;
  return *Language + "_" + *LikelyScript + Id.substr(Language->size());
}

std::optional<TLanguageId> WindowsLanguageId(const TPosixLocale& Locale) {
  if (IsInvariant(Locale.Language)) return InvariantLanguage;
  const std::optional<std::string> Id = Icu(uloc_canonicalize, IcuLocaleId(Locale));
  if (!Id) return std::nullopt;
  const std::optional<std::string> Region = Icu(uloc_getCountry, *Id);
  const std::optional<std::string> Scripted = WithLikelyScript(*Id);
  if (!Region || !Scripted) return std::nullopt;
  // Windows names the script of languages written in several ("sr_RS" is
  // sr-Cyrl-RS), so the likely script comes first; the name as given finds
  // the others ("ru_RU" is ru-RU, not ru-Cyrl-RU).
  for (const std::string& Candidate : {*Scripted, *Id})
    if (const auto Language = LanguageIdInRegion(Candidate, *Region)) return Language;
  return UnspecifiedLanguage;
}

} // namespace

std::uint16_t UserDefaultLanguageId() {
  for (const char* Variable : LocaleVariables) {
    const char* Value = std::getenv(Variable);
    if (!Value || !*Value) continue;
    const std::optional<TPosixLocale> Locale = ParsePosixLocale(Value);
    const std::optional<TLanguageId> Language = Locale ? WindowsLanguageId(*Locale) : std::nullopt;
    // Names the variable at fault but not its value, which may be anything.
    if (!Language)
      throw ELocaleError(std::string("the locale value in ") + Variable + " cannot be read");
    return *Language;
  }
  return InvariantLanguage;
}
