// SPDX-License-Identifier: MIT
#include "PlatformPort.h"

#include "Application.h"
#include "EventActivity.h"
#include "LocaleSwitchNote.h"
#include "StackingWatch.h"
#include "XConnectionLoss.h"

#include <QApplication>

namespace {

// Errors that escape an event handler are reported and the loop goes on.
class TGuardedApplication : public QApplication {
public:
  using QApplication::QApplication;
  bool notify(QObject* Receiver, QEvent* Event) override {
    try {
      return QApplication::notify(Receiver, Event);
    } catch (const std::exception& Error) {
      Application->ShowException(Error);
      return false;
    }
  }
};

} // namespace

struct TPlatformNative {
  TPlatformNative(int& Argc, char** Argv) : Qt(Argc, Argv) {
    QApplication::setQuitOnLastWindowClosed(false);
    // The class of WM_CLASS (X11) and the app id (Wayland), so that taskbars
    // match the window to its desktop entry.
    QApplication::setApplicationName(QStringLiteral(TOUGHLUCK_APP_ID));
    QApplication::setDesktopFileName(QStringLiteral(TOUGHLUCK_APP_ID));
  }
  TLocaleSwitchNote LocaleSwitch;
  TGuardedApplication Qt;
  TXConnectionLossReport ConnectionLoss;
  TEventActivity Activity;
  TStackingWatch Stacking;
};

void DestroyNative(TPlatform::TNative* Native) { delete Native; }

TNativePtr<TPlatform::TNative> NewPlatformNative(int& Argc, char** Argv) {
  return TNativePtr<TPlatform::TNative>(new TPlatform::TNative(Argc, Argv));
}
