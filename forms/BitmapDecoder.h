// SPDX-License-Identifier: MIT
// A decoder of Windows bitmap files with no toolkit behind it, for a front end
// whose platform has none (the browser). It reads what the Linux build reads:
// 1, 4, 8, 16, 24 and 32 bits, run lengths of 4 and 8 bits, bit fields,
// top-down rows and the old core header, and makes the same pixels of them.
#pragma once

#include <cstdint>
#include <span>

#include "forms/Picture.h"

namespace forms {

// Decodes a whole bitmap file into opaque pixels, or throws InvalidBitmap().
// Checks the file itself first (CheckBitmapFile), so any bytes may be given.
TPicture DecodeBmp(std::span<const std::uint8_t> file);

}  // namespace forms
