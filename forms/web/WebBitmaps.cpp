// SPDX-License-Identifier: MIT
// Built-in bitmaps in the browser: files linked into the program at
// BuiltInBitmapPath, opened as every picture file is; and the words for a lack of memory.
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "forms/posix/PosixFiles.h"
#include "forms/web/WebApplication.h"

namespace forms::web {

std::unique_ptr<TPictureFile> WebApplication::OpenBuiltInBitmap(std::string_view name) {
  try {
    return posix::OpenRegularFile(BuiltInBitmapPath(name));
  } catch (const std::runtime_error&) {
    throw std::logic_error("built-in bitmap " + std::string(name) + " is missing");
  }
}

// As the C library says it.
std::string WebApplication::OutOfMemoryText() const { return std::strerror(ENOMEM); }

}  // namespace forms::web
