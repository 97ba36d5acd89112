// SPDX-License-Identifier: MIT
// The platform's objects on Windows; the process is made aware of each
// monitor's scale by its manifest.
#include "Application.h"
#include "Program.h"
#include "Screen.h"
#include "StandardDescriptors.h"

struct TPlatform::TNative {
  TNative() {
    Application = new TApplication;
    Screen = new TScreen;
    Mouse = new TMouse;
  }
  ~TNative() {
    delete Mouse;
    Mouse = nullptr;
    delete Screen;
    Screen = nullptr;
    delete Application;
    Application = nullptr;
  }
  TNative(const TNative&) = delete;
  TNative& operator=(const TNative&) = delete;
};

void DestroyNative(TPlatform::TNative* Native) { delete Native; }

TPlatform::TPlatform(int&, char**) : NativeValue(new TNative) {}

TPlatform::~TPlatform() = default;

// Windows has one window system, always there.
bool SelectWindowSystem() { return true; }

// A process without standard handles writes nowhere, rather than into
// another file, so nothing needs opening.
bool OpenStandardDescriptors() { return true; }
