// The picture files the window shows, read from "graph" under the working
// directory, and their loading into a picture control.
#pragma once

#include <string>
#include <string_view>

#include "attitudes/SelectionRules.h"
#include "forms/Image.h"

inline constexpr std::string_view BackgroundFile = "graph/vandrel.bmp";

// "graph/" + stem + "_" + state digit + ".bmp"
std::string PortraitFile(Portrait portrait, PortraitState state);

// Reads the file again on every call. On failure the control keeps its
// picture and the failure propagates with a message for the user.
void Load(forms::TImage& image, const std::string& path);
