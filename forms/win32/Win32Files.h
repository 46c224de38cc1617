// SPDX-License-Identifier: MIT
// Naming and opening files on Windows: what the Win32 front end uses for
// OpenPictureFile (forms/Platform.h).
#pragma once

#include <memory>
#include <string>

#include "forms/bitmap/PictureFile.h"

namespace forms::win32 {

// The absolute, normalised form of `path` (relative to the working directory),
// as the system writes it; `path` itself when the system gives it no full name.
// Only messages use it: a full path can be too long to open.
std::string FullPath(const std::string& path);

// Opens the file on disk at `path` as TFrontEnd::OpenPictureFile does.
std::unique_ptr<TPictureFile> OpenRegularFile(const std::string& path);

}  // namespace forms::win32
