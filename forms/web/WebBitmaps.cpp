// SPDX-License-Identifier: MIT
// Bitmaps in the browser: decoded by the forms library's own decoder; the
// built-in ones are files linked into the program at BuiltInBitmapPath.
#include <stdexcept>
#include <string>

#include "forms/BitmapDecoder.h"
#include "forms/BitmapFile.h"
#include "forms/posix/PosixFiles.h"
#include "forms/web/WebApplication.h"

namespace forms::web {

TPicture WebApplication::DecodePicture(std::span<const std::uint8_t> file) {
  return DecodeBmp(file);
}

TPicture WebApplication::BuiltInBitmap(std::string_view name) {
  try {
    return DecodeBmp(posix::ReadRegularFile(BuiltInBitmapPath(name), MaxBitmapFileBytes));
  } catch (const std::runtime_error& error) {
    throw std::logic_error("built-in bitmap " + std::string(name) + ": " + error.what());
  }
}

}  // namespace forms::web
