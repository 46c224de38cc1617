// SPDX-License-Identifier: MIT
// Decoding bitmaps on Qt, for the front end's DecodePicture, its built-in
// bitmaps and icons. Qt's own BMP reader takes the kinds the forms library's
// decoder does not take from it; the fuzz target weighs the two decoders
// against each other through it.
#pragma once

#include <cstdint>
#include <span>

#include "forms/Picture.h"

namespace forms::qt {

// Decodes the bytes of a whole bitmap file, or throws InvalidBitmap().
TPicture DecodeBitmap(std::span<const std::uint8_t> file);

// Decodes a whole bitmap file with Qt's reader, or throws InvalidBitmap().
TPicture ReadWithQt(std::span<const std::uint8_t> file);

}  // namespace forms::qt
