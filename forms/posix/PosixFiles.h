// SPDX-License-Identifier: MIT
// Naming and opening files on POSIX systems: what a front end on one uses
// for OpenPictureFile (forms/Platform.h).
#pragma once

#include <memory>
#include <string>

#include "forms/bitmap/PictureFile.h"

namespace forms::posix {

// The absolute, normalised form of `path` (relative to the working directory);
// `path` itself when the working directory has no name any more. Only messages
// use it: a full path can be too long to open.
std::string FullPath(const std::string& path);

// Opens the regular file at `path` as TFrontEnd::OpenPictureFile does.
std::unique_ptr<TPictureFile> OpenRegularFile(const std::string& path);

}  // namespace forms::posix
