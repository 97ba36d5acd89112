// SPDX-License-Identifier: MIT
// What a port supplies for a run as a whole. Besides the functions below, a
// port defines the platform's entry point, which calls ProgramMain, and the
// checks the program makes before any window: SelectWindowSystem (Program.h),
// OpenStandardDescriptors and RaiseDescriptorLimit (StandardDescriptors.h).
#pragma once

#include "Program.h"

// Makes the platform's own objects (its application object, its connection
// to the window system), before any object of the toolkit exists; they go
// last, in DestroyNative.
TNativePtr<TPlatform::TNative> NewPlatformNative(int& Argc, char** Argv);
