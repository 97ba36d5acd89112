// SPDX-License-Identifier: MIT
// Strings and the few run-time routines the program uses.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// An 8-bit, reference-counted string with 1-based positions. A string made
// from a constant text refers to it until its first write, which copies it.
// Its bytes are UTF-8 text on every platform (the program's own texts are
// plain ASCII; a file name may be anything).
class AnsiString {
public:
  AnsiString() = default;
  // One constructor for every kind of text, so that a type that converts to
  // more than one of them (a QByteArray does) makes no ambiguous call.
  explicit AnsiString(std::string_view Text)
      : Owned(std::make_shared<std::string>(Text)), View(*Owned) {}
  AnsiString(const char* Text, int Length) : AnsiString(std::string_view(Text, Length)) {}

  template <std::size_t N> static AnsiString Constant(const char (&Text)[N]) {
    AnsiString S;
    S.View = std::string_view(Text, N - 1);
    return S;
  }

  int Length() const { return static_cast<int>(View.size()); }
  bool IsEmpty() const { return View.empty(); }
  char operator[](int Position) const { return View.at(Position - 1); }
  char& operator[](int Position);
  const char* Data() const { return View.data(); }
  void Release() { *this = AnsiString(); }

  std::string_view ToStringView() const { return View; }
  std::string ToStdString() const { return std::string(View); }
  friend AnsiString operator+(const AnsiString& A, const AnsiString& B) {
    return AnsiString(A.ToStdString() + B.ToStdString());
  }
  friend bool operator==(const AnsiString& A, const AnsiString& B) { return A.View == B.View; }

private:
  // Shared between copies until one of them writes; empty for a constant.
  std::shared_ptr<std::string> Owned;
  std::string_view View;
};

class Exception : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// Reads a decimal number, or a hexadecimal one after "$", into a signed
// 32-bit value; anything else raises EConvertError.
int StrToInt(const AnsiString& Text);

// The part of a path after its last directory separator.
AnsiString ExtractFileName(const AnsiString& Path);
