// SPDX-License-Identifier: MIT
// The run of the program: the platform's objects first, then the program's
// units in a fixed order, the main block, and the way back.
#pragma once

#include "XConnectionLoss.h"

#include <memory>
#include <span>
#include <string_view>

class QApplication;

// Creates Qt, the report of a lost X connection, and the Application,
// Screen and Mouse objects, and takes them down again in reverse order.
class TPlatform {
public:
  TPlatform(int& Argc, char** Argv);
  ~TPlatform();
  TPlatform(const TPlatform&) = delete;
  TPlatform& operator=(const TPlatform&) = delete;

private:
  std::unique_ptr<QApplication> Qt;
  TXConnectionLossReport ConnectionLoss;
};

struct TUnit {
  void (*Initialization)();
  void (*Finalization)();
};

// Initialises the units in order, runs the main block, destroys the forms
// and finalises the units that were initialised, in reverse order. An error
// escaping an initialisation finalises the units started so far (that one
// included), is reported on stderr in one line, its message, and gives exit
// code 1.
int RunUnits(std::span<const TUnit> Units, void (*MainBlock)());

// The window system the program runs on. X11 wherever an X display answers,
// XWayland included, since only there can the pointer be read anywhere on
// the screen and the window be placed; native Wayland where it is the only
// one; and whatever the user named in QT_QPA_PLATFORM above both.
enum class TWindowSystem { None, AsChosen, X11, Wayland };

TWindowSystem ChooseWindowSystem(std::string_view Chosen, bool XAnswers, bool WaylandAnswers);

// Makes the choice for this run and tells Qt; says on stderr why no window
// can be shown, if that is so.
bool SelectWindowSystem();
