// SPDX-License-Identifier: MIT
// The picture files the window shows, read from "graph" under the working
// directory.
#pragma once

#include <string>
#include <string_view>

#include "attitudes/SelectionRules.h"

inline constexpr std::string_view BackgroundFile = "graph/vandrel.bmp";

// The start of the portrait's file names, the same for its three states:
// "malok", "_warrior". The one list of them, which tools/artgen draws by.
std::string_view PortraitStem(Portrait portrait);
// "graph/" + stem + "_" + state digit + ".bmp"
std::string PortraitFile(Portrait portrait, PortraitState state);
