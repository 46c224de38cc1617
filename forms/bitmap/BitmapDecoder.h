// SPDX-License-Identifier: MIT
// The decoder of Windows bitmap files, bytes in and pixels out, with no
// toolkit behind it and no file: every front end's pictures come through it,
// so all show the same pixels. It reads every file the layout check passes
// (forms/bitmap/BitmapLayoutCheck.h); bit-field channels of any width come
// out in eight bits; colour profiles and alpha are ignored, on every front
// end alike: pictures are drawn opaque.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "forms/bitmap/BitmapLayoutCheck.h"
#include "forms/bitmap/Picture.h"

namespace forms {

// Decodes a whole bitmap file whose layout the check gave: nothing in the
// headers is read again.
TPicture DecodeBmp(std::span<const std::uint8_t> file, const BitmapLayout& layout);

// Checks a whole bitmap file (CheckBitmapFile), then decodes it; throws
// InvalidBitmap() on refusal, so any bytes may be given.
TPicture DecodeBmp(std::span<const std::uint8_t> file);

// A picture of plain 24-bit pixels made row by row as the loader reads them
// (forms/bitmap/BitmapLoading.h), so that a large file is never held whole
// beside its picture.
class PlainTrueColorRows {
 public:
  // `layout` is that of a plain 24-bit file whose headers passed the check.
  explicit PlainTrueColorRows(const BitmapLayout& layout);

  // Converts whole stored rows, each a padded row of the file, from stored
  // row `first` (counted from where the pixels start) on.
  void Convert(std::span<const std::uint8_t> rows, std::size_t first);
  // Once every row is converted.
  TPicture Picture() &&;

 private:
  BitmapLayout layout_;
  TPicture::PixelBuffer pixels_;
};

}  // namespace forms
