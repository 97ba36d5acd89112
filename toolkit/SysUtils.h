// SPDX-License-Identifier: MIT
// Strings and the few run-time routines the program uses.
#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <string>

// An 8-bit, reference-counted string with 1-based positions. A string made
// from a constant text refers to it until its first write, which copies it.
class AnsiString {
public:
  AnsiString() = default;
  explicit AnsiString(const char* Text) : Bytes(Text) {}
  explicit AnsiString(const QByteArray& Text) : Bytes(Text) {}
  AnsiString(const char* Text, int Length) : Bytes(Text, Length) {}

  template <std::size_t N> static AnsiString Constant(const char (&Text)[N]) {
    return AnsiString(QByteArray::fromRawData(Text, N - 1));
  }

  int Length() const { return static_cast<int>(Bytes.size()); }
  bool IsEmpty() const { return Bytes.isEmpty(); }
  char operator[](int Position) const { return Bytes.at(Position - 1); }
  char& operator[](int Position) { return Bytes[Position - 1]; }
  const char* Data() const { return Bytes.constData(); }
  void Release() { Bytes = QByteArray(); }

  QString ToQString() const { return QString::fromLatin1(Bytes); }
  std::string ToStdString() const { return Bytes.toStdString(); }
  friend AnsiString operator+(const AnsiString& A, const AnsiString& B) {
    return AnsiString(A.Bytes + B.Bytes);
  }
  friend bool operator==(const AnsiString& A, const AnsiString& B) { return A.Bytes == B.Bytes; }

private:
  QByteArray Bytes;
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
