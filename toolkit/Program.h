// SPDX-License-Identifier: MIT
// The run of the program: the platform's objects first, then the program's
// units in a fixed order, the main block, and the way back.
#pragma once

#include "Native.h"

#include <span>

// The program's own entry. The platform's entry point calls it with the
// command line in UTF-8 and ends the process with the code it returns.
int ProgramMain(int Argc, char** Argv);

// Creates the platform's objects (on X11 also the report of a lost
// connection) and the Application, Screen and Mouse objects, and takes them
// down again in reverse order.
struct TPlatformNative;

class TPlatform {
public:
  using TNative = TPlatformNative;
  TPlatform(int& Argc, char** Argv);
  ~TPlatform();
  TPlatform(const TPlatform&) = delete;
  TPlatform& operator=(const TPlatform&) = delete;

private:
  TNativePtr<TNative> NativeValue;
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

// Readies the process before it reads its command line: the standard
// descriptors open, whatever state it was started in, and room for as many
// files as the window needs. Says on stderr what stands in the way.
bool PrepareProcess();

// Chooses the window system for this run where there is a choice, and says
// on stderr why no window can be shown, if that is so.
bool PrepareWindowSystem();
