// SPDX-License-Identifier: MIT
// The decoder of Windows bitmap files, with no toolkit behind it: every front
// end reads its pictures with it, so all show the same pixels. It reads every
// file the layout check passes (forms/BitmapLayoutCheck.h); bit-field
// channels of any width come out in eight bits; colour profiles and alpha
// are ignored, on every front end alike: pictures are drawn opaque.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "forms/BitmapLayoutCheck.h"
#include "forms/Picture.h"
#include "forms/PictureFile.h"

namespace forms {

// Decodes a whole bitmap file whose layout the check gave: nothing in the
// headers is read again.
TPicture DecodeBmp(std::span<const std::uint8_t> file, const BitmapLayout& layout);

// Checks a whole bitmap file (CheckBitmapFile), then decodes it; throws
// InvalidBitmap() on refusal, so any bytes may be given.
TPicture DecodeBmp(std::span<const std::uint8_t> file);

// A file up to this size is read whole in one call; a larger one a piece of
// this size at a time, after its headers.
inline constexpr std::size_t ReadPieceBytes = 64 * 1024;

// Reads the pixels of a plain 24-bit file whose headers passed the check,
// converting them as they come: the rows already in `start` (what has been
// read of the file so far, from its first byte) where they lie, the rest a
// piece at a time, so a large file is never held whole beside its picture.
// Throws InvalidBitmap() when the file ends before its pixels do.
TPicture ReadPlainTrueColor(TPictureFile& file, const BitmapLayout& layout, ReadBuffer start);

}  // namespace forms
