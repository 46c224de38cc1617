// SPDX-License-Identifier: MIT
// Built-in bitmaps in the browser: files linked into the program at
// BuiltInBitmapPath, read as every picture is.
#include <stdexcept>
#include <string>

#include "forms/BitmapLoading.h"
#include "forms/posix/PosixFiles.h"
#include "forms/web/WebApplication.h"

namespace forms::web {

TPicture WebApplication::BuiltInBitmap(std::string_view name) {
  try {
    return ReadBitmap(*posix::OpenRegularFile(BuiltInBitmapPath(name)));
  } catch (const std::runtime_error& error) {
    throw std::logic_error("built-in bitmap " + std::string(name) + ": " + error.what());
  }
}

}  // namespace forms::web
