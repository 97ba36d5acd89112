// SPDX-License-Identifier: MIT
#include "Program.h"

#include "Application.h"
#include "PlatformPort.h"
#include "Screen.h"

// Owns the globals Application, Screen and Mouse, set once NativeValue exists and nulled after
// deletion, since PointerOutOfSight and TTickWatch test for null.
TPlatform::TPlatform(int& Argc, char** Argv) : NativeValue(NewPlatformNative(Argc, Argv)) {
  Application = new TApplication;
  Screen = new TScreen;
  Mouse = new TMouse;
}

// The platform's own objects go last, with NativeValue.
TPlatform::~TPlatform() {
  delete Mouse;
  Mouse = nullptr;
  delete Screen;
  Screen = nullptr;
  delete Application;
  Application = nullptr;
}

// Limits stay unraised when a descriptor could not be opened.
bool PrepareProcess() { return OpenStandardDescriptors() && RaiseResourceLimits(); }

bool PrepareWindowSystem() { return SelectWindowSystem(); }
