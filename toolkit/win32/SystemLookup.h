// SPDX-License-Identifier: MIT
// Calls of a system library that not every Windows the program runs on has
// are looked up when they are first needed, so that the file still loads
// where they are missing.
#pragma once

#include "Win32.h"

// The function of that name in the library, or null where this Windows
// lacks it.
template <typename TFunction>
TFunction* LookUpSystemCall(const wchar_t* Library, const char* Name) {
  HMODULE Module = GetModuleHandleW(Library);
  if (!Module) Module = LoadLibraryExW(Library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!Module) return nullptr;
  return reinterpret_cast<TFunction*>(reinterpret_cast<void*>(GetProcAddress(Module, Name)));
}
