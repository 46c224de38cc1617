// The services each front end (forms/qt/, forms/win32/) defines for the core.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Picture.h"

namespace forms {

// The absolute, normalised form of `path` (relative to the working directory),
// as the system writes it.
std::string FullPath(const std::string& path);

// Reads the regular file at `fullPath`, but no more than `limit` + 1 bytes, so
// that a caller can tell a file that is too large. Anything that is not a
// regular file is refused: a FIFO or a device could block or never end.
// Throws CannotOpenFile(...) when the file cannot be read.
std::vector<std::uint8_t> ReadRegularFile(const std::string& fullPath, std::size_t limit);

// Decodes the bytes of a whole bitmap file, or throws InvalidBitmap().
TPicture DecodeBitmap(std::span<const std::uint8_t> file);

// A bitmap built into the program, by name; a missing one is a build fault.
TPicture BuiltInBitmap(std::string_view name);

inline std::runtime_error CannotOpenFile(const std::string& fullPath, std::string_view reason) {
  return std::runtime_error("Cannot open file \"" + fullPath + "\". " + std::string(reason));
}

inline std::runtime_error InvalidBitmap() {
  return std::runtime_error("Bitmap image is not valid");
}

}  // namespace forms
