// SPDX-License-Identifier: MIT
// The program's texts are UTF-8; the Windows API speaks UTF-16.
#include "Win32.h"

// Converts text between the two encodings in two passes: the first call, given no buffer, returns
// the length needed, and the second fills a string of that length. Sizes are passed explicitly, so
// no terminator is counted. Empty input returns early because the API fails on a length of zero.
std::wstring WideOf(std::string_view Utf8) {
  if (Utf8.empty()) return {};
  const int Size = static_cast<int>(Utf8.size());
  const int Length = MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), Size, nullptr, 0);
  std::wstring Wide(Length, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), Size, Wide.data(), Length);
  return Wide;
}

std::string Utf8Of(std::wstring_view Wide) {
  if (Wide.empty()) return {};
  const int Size = static_cast<int>(Wide.size());
  const int Length =
      WideCharToMultiByte(CP_UTF8, 0, Wide.data(), Size, nullptr, 0, nullptr, nullptr);
  std::string Utf8(Length, '\0');
  WideCharToMultiByte(CP_UTF8, 0, Wide.data(), Size, Utf8.data(), Length, nullptr, nullptr);
  return Utf8;
}
