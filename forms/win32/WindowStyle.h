// SPDX-License-Identifier: MIT
// The frame of a form's window, which the start-up floor in bench/win32 takes
// too. A fixed border: window managers then hold the window to its size,
// which they would let a sizing border change.
#pragma once

#include "forms/win32/WinApi.h"

namespace forms::win32 {

constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD WindowExStyle = 0;
// A form's outer size was drawn around a sizing border.
constexpr DWORD DesignStyle = WindowStyle | WS_THICKFRAME;

}  // namespace forms::win32
