// SPDX-License-Identifier: MIT
// Qt's note that it has put the program into a UTF-8 locale.
#pragma once

#include <QtGlobal>

// Since 6.8, Qt switches a program started in a locale that is not UTF-8
// (C, POSIX, one that is not installed, a value it cannot read) to a UTF-8
// one as it starts, and says so in four lines. The program's texts are
// plain ASCII and it reads the user's language from the locale variables
// itself, so the switch changes nothing it shows or decides: while this
// lives, that note is not printed. Whatever else Qt says still is, as is
// its note that it failed to find a UTF-8 locale at all.
class TLocaleSwitchNote {
public:
  // Before Qt's application object is made.
  TLocaleSwitchNote();
  ~TLocaleSwitchNote();
  TLocaleSwitchNote(const TLocaleSwitchNote&) = delete;
  TLocaleSwitchNote& operator=(const TLocaleSwitchNote&) = delete;

private:
  QtMessageHandler Previous;
};
