// SPDX-License-Identifier: MIT
// A decoder of Windows bitmap files with no toolkit behind it. It reads what
// the Linux build reads: 1, 4, 8, 16, 24 and 32 bits, run lengths of 4 and 8
// bits, bit fields, top-down rows and the old core header, and makes the same
// pixels of them. The forms library reads plain 24-bit files with it on every
// front end; a front end whose platform has no decoder (the browser) decodes
// every kind with it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "forms/BitmapFile.h"
#include "forms/Picture.h"
#include "forms/PictureFile.h"

namespace forms {

// Decodes a whole bitmap file into opaque pixels, or throws InvalidBitmap().
// Checks the file itself first (CheckBitmapFile), so any bytes may be given.
TPicture DecodeBmp(std::span<const std::uint8_t> file);

// Uncompressed 24-bit pixels in one plane under the old or the 40-byte header,
// the kind all our pictures are: every reader makes the same pixels of them.
bool PlainTrueColor(const BitmapLayout& layout);

// Reads the pixels of a plain 24-bit file whose headers passed the check, a
// piece at a time, converting each piece as it comes: the file is never held
// whole beside its picture. `start` is what has been read of the file so far,
// from its first byte. Throws InvalidBitmap() when the file ends before its
// pixels do.
TPicture ReadPlainTrueColor(TPictureFile& file, const BitmapLayout& layout,
                            std::vector<std::uint8_t> start);

}  // namespace forms
