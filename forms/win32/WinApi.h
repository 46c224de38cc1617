// SPDX-License-Identifier: MIT
// <windows.h> as this front end includes it. Its TextOut macro would rename
// TCanvas::TextOut in every file that sees both, so it goes; the front end
// calls the W functions by their own names anyway.
#pragma once

#include <windows.h>
// MSAA's interfaces, which also see the TextOut macro.
#include <oleacc.h>

#undef TextOut
