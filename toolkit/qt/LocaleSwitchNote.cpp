// SPDX-License-Identifier: MIT
#include "LocaleSwitchNote.h"

#include <QString>

namespace {

// The message handler is a plain function with no object to ask, so the handler it displaced is
// kept here for it.
QtMessageHandler PassOn = nullptr;

// Both phrases must be present, so a warning that only begins the same way is still passed on.
bool IsSwitchNote(const QString& Text) {
  return Text.startsWith(QLatin1String("Detected locale \"")) &&
         Text.contains(QLatin1String("Qt depends on a UTF-8 locale, and has switched to"));
}

void OnQtMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
  if (Type == QtWarningMsg && IsSwitchNote(Text)) return;
  PassOn(Type, Context, Text);
}

} // namespace

TLocaleSwitchNote::TLocaleSwitchNote() : Previous(qInstallMessageHandler(OnQtMessage)) {
  PassOn = Previous;
}

TLocaleSwitchNote::~TLocaleSwitchNote() { qInstallMessageHandler(Previous); }
