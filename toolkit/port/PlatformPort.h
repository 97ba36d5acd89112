// SPDX-License-Identifier: MIT
// What a port supplies for a run as a whole. Besides the functions below, a
// port defines the platform's entry point, which calls ProgramMain with the
// command line in UTF-8 and ends the process with the code it returns.
//
// A port is a folder of toolkit/, named by TOUGHLUCK_PLATFORM. Its
// Platform.cmake holds what the whole build needs for it (packages, global
// options); its CMakeLists.txt makes the toolkit with toughluck_backend
// (toolkit/CMakeLists.txt), and toolkit_resources, which carries the
// program's pictures into whatever links the window: the glyphs DONTEXIT and
// EXIT (LoadBitmapResource), the window's icon FORMICON (SetFormIcon) and
// the program's own icon, MAINICON, which the desktop shows for it. A port
// the handler tests run on offers toolkit_internals as well: the toolkit
// with the port's own headers, for tests that look behind it.
//
// Every text the toolkit hands a port, and every one a port hands back (a
// title, a caption, a path), is an AnsiString of UTF-8 bytes; the port
// converts to and from its platform's own encoding.
#pragma once

#include "Program.h"

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed.
// A program started with one of them closed would otherwise hand that number
// to the next file it opens, the X connection among them, and a message
// meant for stderr would land in the X protocol stream. Returns false if a
// closed descriptor could not be opened.
bool OpenStandardDescriptors();

// Raises the number of descriptors the program may have open, and the
// address space it may use, to the most it is allowed, the usual practice.
// Says so on stderr, in one line, and returns false where even that is too
// little to show the window and a box.
bool RaiseResourceLimits();

// Chooses the window system for this run where there is a choice, and says
// on stderr why no window can be shown, if that is so.
bool SelectWindowSystem();

// Makes the platform's own objects (its application object, its connection
// to the window system), before any object of the toolkit exists; they go
// last, in DestroyNative.
TNativePtr<TPlatform::TNative> NewPlatformNative(int& Argc, char** Argv);
void DestroyNative(TPlatform::TNative* Native);
