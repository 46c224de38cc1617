// SPDX-License-Identifier: MIT
// Qt's own BMP reader, behind the front end's DecodeBitmap for the kinds the
// forms library's decoder does not take from it; the fuzz target weighs the
// two decoders against each other through it.
#pragma once

#include <cstdint>
#include <span>

#include "forms/Picture.h"

namespace forms::qt {

// Decodes a whole bitmap file with Qt's reader, or throws InvalidBitmap().
TPicture ReadWithQt(std::span<const std::uint8_t> file);

}  // namespace forms::qt
