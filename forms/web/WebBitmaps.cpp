// SPDX-License-Identifier: MIT
// Bitmaps in the browser: decoded by the forms library's own decoder; the
// built-in ones are files linked into the program under /builtin.
#include <stdexcept>

#include "forms/BitmapDecoder.h"
#include "forms/BitmapLayoutCheck.h"
#include "forms/Platform.h"

namespace forms {

TPicture DecodeBitmap(std::span<const std::uint8_t> file) { return DecodeBmp(file); }

TPicture BuiltInBitmap(std::string_view name) {
  const std::string path = "/builtin/" + std::string(name) + ".bmp";
  try {
    return DecodeBmp(ReadRegularFile(path, MaxBitmapFileBytes));
  } catch (const std::runtime_error& error) {
    throw std::logic_error("built-in bitmap " + std::string(name) + ": " + error.what());
  }
}

}  // namespace forms
