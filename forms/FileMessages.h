// SPDX-License-Identifier: MIT
// The failures a picture file can end in, as the user reads them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace forms {

// `text` with what could break a message's lines or reorder it written as an
// escape: control characters (\n, \u001B), bidirectional controls (\u202E) and
// bytes that are not UTF-8 (\xE9). Every other character stays as it is.
std::string VisibleText(std::string_view text);

// "Cannot open file "<full path>". <reason>"; the front end that failed to
// open the file names it in full (OpenPictureFile in forms/Platform.h).
std::runtime_error CannotOpenFile(std::string_view fullPath, std::string_view reason);

std::runtime_error InvalidBitmap();

}  // namespace forms
