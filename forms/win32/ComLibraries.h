// SPDX-License-Identifier: MIT
// The few calls into COM, OLE Automation and MSAA that showing the window to
// assistive tools needs. Their DLLs load at a tool's first request and stay
// to the end; a start loads none of them, nor waits for them.
#pragma once

#include <string_view>

#include "forms/win32/WinApi.h"

namespace forms::win32 {

// Joins this thread to a single-threaded apartment, once, for the rest of the
// program: a tool gets the window's object through COM.
void JoinComApartment();

// A new BSTR holding `text`; null when it cannot be made.
BSTR NewBstr(std::wstring_view text);

// The answer to WM_GETOBJECT that hands `object` to the tool asking;
// 0, the window's own default answer, where MSAA is missing.
LRESULT ResultForTool(WPARAM wParam, IAccessible* object);

// The system's object for the frame of `window`, the parent of its client area.
HRESULT FrameObject(HWND window, IDispatch** frame);

}  // namespace forms::win32
