// SPDX-License-Identifier: MIT
#include "ScaleVariables.h"

#include "Report.h"

#include <charconv>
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

bool DotsPerInchUsable(int Dpi) {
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

// Qt takes Xft.dpi only where it is a whole number above 0.
bool XftDpiUsable(std::string_view Resources) {
  constexpr std::string_view Name = "Xft.dpi:";
  while (!Resources.empty()) {
    const std::string_view Line = TakePart(Resources, '\n');
    if (!Line.starts_with(Name)) continue;
    const std::optional<int> Dpi = NumberOf<int>(Trimmed(Line.substr(Name.size())));
    // A value that is no whole number, or is 0 or less, does not settle the answer: the search
    // goes on to later lines.
    if (Dpi && *Dpi > 0) return DotsPerInchUsable(*Dpi);
  }
  return true;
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
