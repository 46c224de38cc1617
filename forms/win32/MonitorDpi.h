// SPDX-License-Identifier: MIT
// The monitor-DPI functions of Windows 10, looked up when first needed: on an
// older Windows the program still starts, at the system's DPI.
#pragma once

#include "forms/Geometry.h"
#include "forms/win32/WinApi.h"

namespace forms::win32 {

// The DPI of the monitor the window is on.
int DpiOfWindow(HWND window);

// The DPI of the primary monitor when the program started.
int SystemDpi();

// The outer size of a window of that style around a client area of `client`
// device pixels, with the frame drawn for `dpi`.
Size OuterOfClient(Size client, DWORD style, DWORD exStyle, int dpi);

// GetSystemMetrics for a monitor of `dpi`.
int SystemMetricForDpi(int index, int dpi);

}  // namespace forms::win32
