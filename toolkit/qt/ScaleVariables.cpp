// SPDX-License-Identifier: MIT
#include "ScaleVariables.h"

#include "Report.h"

#include <charconv>
#include <cstdlib>

namespace {

constexpr double SmallestScale = 0.5;
constexpr double LargestScale = 8;
constexpr int DotsPerInchAtOne = 96;

// The whole text, in the C locale's form, and nothing else.
bool ScaleUsable(std::string_view Text) {
  double Scale = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Scale);
  return Error == std::errc() && End == Text.data() + Text.size() && Scale >= SmallestScale &&
         Scale <= LargestScale;
}

bool DotsPerInchUsable(std::string_view Text) {
  int Dpi = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Dpi);
  return Error == std::errc() && End == Text.data() + Text.size() &&
         Dpi >= SmallestScale * DotsPerInchAtOne && Dpi <= LargestScale * DotsPerInchAtOne;
}

// "1.5;2" or "HDMI-1=1.5;DP-2=2": a factor, or a screen's name and its
// factor, for each screen.
bool ScreenFactorsUsable(std::string_view Text) {
  while (!Text.empty()) {
    const std::size_t End = Text.find(';');
    std::string_view Entry = Text.substr(0, End);
    Text = End == std::string_view::npos ? std::string_view() : Text.substr(End + 1);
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
    const std::size_t End = Resources.find('\n');
    const std::string_view Line = Resources.substr(0, End);
    Resources = End == std::string_view::npos ? std::string_view() : Resources.substr(End + 1);
    if (!Line.starts_with(Name)) continue;
    const std::string_view Value = Trimmed(Line.substr(Name.size()));
    int Dpi = 0;
    const auto [Stop, Error] = std::from_chars(Value.data(), Value.data() + Value.size(), Dpi);
    if (Error == std::errc() && Stop == Value.data() + Value.size() && Dpi > 0)
      return DotsPerInchUsable(Value);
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
