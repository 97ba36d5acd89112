// SPDX-License-Identifier: MIT
#include "PlatformPort.h"

#include "EventActivity.h"
#include "LocaleSwitchNote.h"
#include "x11/StackingWatch.h"
#include "x11/XConnectionLoss.h"

#include <QApplication>

struct TPlatformNative {
  TPlatformNative(int& Argc, char** Argv) : Qt(Argc, Argv) {
    QApplication::setQuitOnLastWindowClosed(false);
    // The class of WM_CLASS (X11) and the app id (Wayland), so that taskbars
    // match the window to its desktop entry.
    QApplication::setApplicationName(QStringLiteral(TOUGHLUCK_APP_ID));
    QApplication::setDesktopFileName(QStringLiteral(TOUGHLUCK_APP_ID));
  }
  TLocaleSwitchNote LocaleSwitch;
  QApplication Qt;
  TXConnectionLossReport ConnectionLoss;
  TEventActivity Activity;
  TStackingWatch Stacking;
};

void DestroyNative(TPlatform::TNative* Native) { delete Native; }

TNativePtr<TPlatform::TNative> NewPlatformNative(int& Argc, char** Argv) {
  return TNativePtr<TPlatform::TNative>(new TPlatform::TNative(Argc, Argv));
}
