// SPDX-License-Identifier: MIT
// The scale a window or the system draws at, on every Windows from 7 on.
// Windows 10 1607 measures each window at its monitor's own scale; Windows
// 8.1 measures each monitor, and scales no window frame; Windows 7 has one
// scale for the whole system. The newer calls are looked up when the
// program runs, so that the file loads on the older systems too.
#pragma once

#include "Win32.h"

// Dots per inch, 96 at a scale of 1.
UINT SystemDpi();
UINT WindowDpi(HWND Window);

// GetSystemMetrics at that scale.
int SystemMetricAt(int Index, UINT Dpi);

// AdjustWindowRectEx for a window drawn at that scale.
void AdjustWindowRectAt(RECT& Rect, DWORD Style, DWORD ExtendedStyle, UINT Dpi);
