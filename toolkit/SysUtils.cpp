// SPDX-License-Identifier: MIT
#include "SysUtils.h"

#include <cstdint>
#include <limits>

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

AnsiString ExtractFileName(const AnsiString& Path) {
  int Start = Path.Length();
  while (Start > 0 && Path[Start] != '/')
    --Start;
  QByteArray Name;
  for (int Position = Start + 1; Position <= Path.Length(); ++Position)
    Name += Path[Position];
  return AnsiString(Name);
}
