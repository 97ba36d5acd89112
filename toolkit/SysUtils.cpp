// SPDX-License-Identifier: MIT
#include "SysUtils.h"

#include <cstdint>
#include <limits>

char& AnsiString::operator[](int Position) {
  if (!Owned || Owned.use_count() > 1) {
    Owned = std::make_shared<std::string>(View);
    View = *Owned;
  }
  return (*Owned).at(Position - 1);
}

namespace {

int DigitValue(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return 99;
}

[[noreturn]] void NotAnInteger(const AnsiString& Text) {
  throw EConvertError("'" + Text.ToStdString() + "' is not a valid integer value");
}

} // namespace

int StrToInt(const AnsiString& Text) {
  int Position = 1;
  const bool Negative = Text.Length() > 0 && Text[1] == '-';
  if (Negative || (Text.Length() > 0 && Text[1] == '+')) ++Position;
  int Base = 10;
  if (Position <= Text.Length() && Text[Position] == '$') {
    Base = 16;
    ++Position;
  }
  if (Position > Text.Length()) NotAnInteger(Text);

  // Hexadecimal values fill all 32 bits, as "$FFFFFFFF" is -1.
  const std::uint64_t Limit =
      Base == 16 ? 0xFFFFFFFFull
                 : static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) + Negative;
  std::uint64_t Value = 0;
  for (; Position <= Text.Length(); ++Position) {
    const int Digit = DigitValue(Text[Position]);
    if (Digit >= Base) NotAnInteger(Text);
    Value = Value * Base + Digit;
    if (Value > Limit) NotAnInteger(Text);
  }
  // Negated in unsigned arithmetic, so that the smallest value does not
  // overflow on its way.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(Negative ? 0 - Value : Value));
}

namespace {

#ifdef _WIN32
// A drive's colon ends a path's directory part as a backslash does.
bool IsDirectorySeparator(char C) { return C == '\\' || C == '/' || C == ':'; }
#else
bool IsDirectorySeparator(char C) { return C == '/'; }
#endif

} // namespace

AnsiString ExtractFileName(const AnsiString& Path) {
  int Start = Path.Length();
  while (Start > 0 && !IsDirectorySeparator(Path[Start]))
    --Start;
  return AnsiString(Path.ToStringView().substr(Start));
}
