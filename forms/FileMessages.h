// SPDX-License-Identifier: MIT
// The failure to open a picture file, as the user reads it. A file that opens
// but is no bitmap fails with the codec's own error (forms/bitmap/BitmapLayoutCheck.h).
#pragma once

#include <stdexcept>
#include <string_view>

namespace forms {

// "Cannot open file "<full path>". <reason>"; the front end that failed to
// open the file names it in full (OpenPictureFile in forms/Platform.h).
std::runtime_error CannotOpenFile(std::string_view fullPath, std::string_view reason);

}  // namespace forms
