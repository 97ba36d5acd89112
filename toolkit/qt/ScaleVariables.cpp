// SPDX-License-Identifier: MIT
#include "ScaleVariables.h"

#include "Report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// Each setting is parsed as a strict number and then held to one pair of limits, so text that
// passes is both well formed and in range. Dots an inch use the same limits multiplied by 96.
// ScaleVariablesUsable goes through the environment and stops at the first value it refuses, while
// XftDpiUsable searches the resource text it is given. Neither changes a setting.
constexpr double SmallestScale = 0.5;
constexpr double LargestScale = 8;
constexpr int DotsPerInchAtOne = 96;

// The whole text as a number, in the C locale's form, and nothing else.
template <typename TNumber> std::optional<TNumber> NumberOf(std::string_view Text) {
  TNumber Number{};
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Number);
  // from_chars stops at the first character it cannot use, so "1.5x" parses as 1.5 but leaves End
  // short of the end and is refused.
  if (Error != std::errc() || End != Text.data() + Text.size()) return std::nullopt;
  return Number;
}

// The part of Text before the first Separator, which Text then begins after.
std::string_view TakePart(std::string_view& Text, char Separator) {
  const std::size_t End = Text.find(Separator);
  const std::string_view Part = Text.substr(0, End);
  // Without a separator Text becomes empty, which ends the callers' loops; "1.5;2" gives "1.5" and
  // leaves "2".
  Text = End == std::string_view::npos ? std::string_view() : Text.substr(End + 1);
  return Part;
}

bool ScaleUsable(std::string_view Text) {
  const std::optional<double> Scale = NumberOf<double>(Text);
  // from_chars accepts "nan", which fails both comparisons and is so refused; a test written as
  // "not below and not above" would let it through.
  return Scale && *Scale >= SmallestScale && *Scale <= LargestScale;
}

bool DotsPerInchUsable(long long Dpi) {
  return Dpi >= SmallestScale * DotsPerInchAtOne && Dpi <= LargestScale * DotsPerInchAtOne;
}

bool DotsPerInchUsable(std::string_view Text) {
  const std::optional<int> Dpi = NumberOf<int>(Text);
  return Dpi && DotsPerInchUsable(*Dpi);
}

// "1.5;2" or "HDMI-1=1.5;DP-2=2": a factor, or a screen's name and its
// factor, for each screen.
bool ScreenFactorsUsable(std::string_view Text) {
  while (!Text.empty()) {
    std::string_view Entry = TakePart(Text, ';');
    // The last '=' is taken, so a screen name may itself hold one.
    if (const std::size_t Equals = Entry.rfind('='); Equals != std::string_view::npos)
      Entry.remove_prefix(Equals + 1);
    if (!ScaleUsable(Entry)) return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view Text) {
  const std::size_t First = Text.find_first_not_of(" \t");
  if (First == std::string_view::npos) return {};
  return Text.substr(First, Text.find_last_not_of(" \t") - First + 1);
}

constexpr const char* Variables[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"};

} // namespace

bool ScaleValueUsable(std::string_view Name, std::string_view Value) {
  if (Name == "QT_FONT_DPI") return DotsPerInchUsable(Value);
  if (Name == "QT_SCREEN_SCALE_FACTORS") return ScreenFactorsUsable(Value);
  return ScaleUsable(Value);
}

namespace {

// A whole number as Qt reads it from the resources, or a fraction rounded to
// the nearest one.
std::optional<long long> DotsPerInchOf(std::string_view Text) {
  if (const std::optional<long long> Whole = NumberOf<long long>(Text)) return Whole;
  const std::optional<double> Fraction = NumberOf<double>(Text);
  if (!Fraction || !std::isfinite(*Fraction)) return std::nullopt;
  return std::llround(std::clamp(*Fraction, -1e18, 1e18));
}

// Reads the fields of an XSETTINGS property, in the byte order it names,
// and fails once it would read past the end.
class TSettingsReader {
public:
  explicit TSettingsReader(std::string_view Data) : Data(Data) {}
  bool MostSignificantFirst() const { return !Data.empty() && Data.front() == 1; }
  std::optional<std::uint32_t> Number(std::size_t Size) {
    if (Data.size() - Offset < Size) return std::nullopt;
    std::uint32_t Value = 0;
    for (std::size_t Index = 0; Index < Size; ++Index) {
      const std::size_t Byte = MostSignificantFirst() ? Index : Size - 1 - Index;
      Value = Value << 8 | static_cast<unsigned char>(Data[Offset + Byte]);
    }
    Offset += Size;
    return Value;
  }
  // Bytes padded to a multiple of four.
  std::optional<std::string_view> Text(std::size_t Size) {
    const std::size_t Padded = (Size + 3) / 4 * 4;
    if (Size > Data.size() || Data.size() - Offset < Padded) return std::nullopt;
    const std::string_view Value = Data.substr(Offset, Size);
    Offset += Padded;
    return Value;
  }
  bool Skip(std::size_t Size) { return Text(Size).has_value(); }

private:
  std::string_view Data;
  std::size_t Offset = 0;
};

} // namespace

// The header is a byte order, three bytes unused, a serial and the number of
// settings; each setting a type, a byte unused, its name's length, the name,
// the serial of its last change and its value: an integer, a text of its own
// length, or a colour of four 16-bit parts.
std::optional<std::int32_t> XSettingsInteger(std::string_view Settings, std::string_view Name) {
  enum : std::uint32_t { Integer, String, Color };
  TSettingsReader Reader(Settings);
  if (!Reader.Skip(4) || !Reader.Number(4)) return std::nullopt;
  const std::optional<std::uint32_t> Count = Reader.Number(4);
  for (std::uint32_t Index = 0; Count && Index < *Count; ++Index) {
    const std::optional<std::uint32_t> Type = Reader.Number(1);
    if (!Type || !Reader.Number(1)) return std::nullopt;
    const std::optional<std::uint32_t> NameLength = Reader.Number(2);
    const std::optional<std::string_view> SettingName =
        NameLength ? Reader.Text(*NameLength) : std::nullopt;
    if (!SettingName || !Reader.Number(4)) return std::nullopt;
    if (*Type == Integer) {
      const std::optional<std::uint32_t> Value = Reader.Number(4);
      if (!Value) return std::nullopt;
      if (*SettingName == Name) return static_cast<std::int32_t>(*Value);
    } else if (*Type == String) {
      const std::optional<std::uint32_t> Length = Reader.Number(4);
      if (!Length || !Reader.Skip(*Length)) return std::nullopt;
    } else if (*Type != Color || !Reader.Skip(8)) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Qt takes the desktop's XSETTINGS Xft/DPI (in 1024ths) over the resources,
// and of the resources the last Xft.dpi line; it uses a value above 0 only.
bool XftDpiUsable(std::string_view Resources, std::string_view XSettings) {
  constexpr int SettingsUnit = 1024;
  if (const std::optional<std::int32_t> Dpi = XSettingsInteger(XSettings, "Xft/DPI"))
    return *Dpi / SettingsUnit <= 0 || DotsPerInchUsable(*Dpi / SettingsUnit);
  constexpr std::string_view Name = "Xft.dpi:\t";
  std::optional<long long> Dpi;
  while (!Resources.empty()) {
    const std::string_view Line = TakePart(Resources, '\n');
    if (!Line.starts_with(Name)) continue;
    if (const std::optional<long long> Value = DotsPerInchOf(Trimmed(Line.substr(Name.size()))))
      Dpi = Value;
  }
  return !Dpi || *Dpi <= 0 || DotsPerInchUsable(*Dpi);
}

bool ScaleVariablesUsable() {
  for (const char* Name : Variables) {
    const char* Value = std::getenv(Name);
    if (!Value || !*Value || ScaleValueUsable(Name, Value)) continue;
    ReportLine(Name == std::string_view("QT_FONT_DPI")
                   ? "the dots an inch in %s cannot be used; give a whole number from 48 to 768"
                   : "the scale in %s cannot be used; give numbers from 0.5 to 8",
               Name);
    return false;
  }
  return true;
}
