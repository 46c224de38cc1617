// SPDX-License-Identifier: MIT
// The one walk through run-length pixels, private to the codec: the check
// walks a stream painting nothing, the decoder painting what shows. A walk
// takes its stream in pieces, so a large file is never held whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "forms/bitmap/BitmapBytes.h"
#include "forms/bitmap/BitmapLayoutCheck.h"

namespace forms::run_lengths {

// Where a walk stands between the pieces of its stream: the next pixel's
// column and stored row (bottom-up).
struct Walk {
  std::int64_t x = 0;
  std::int64_t y = 0;
  bool ended = false;  // at the end-of-bitmap mark
};

// Walks the whole operations at the start of `stream`, from where `walk`
// stands, handing each pixel of the picture to paint(x, storedRow, index);
// pixels that fall in a row's padding are dropped. Says how many bytes it
// walked: the rest is an operation the piece cuts short. Throws
// InvalidBitmap() at a delta or at a run past the padded row or the last row.
template <class Paint>
std::size_t Step(Walk& walk, std::span<const std::uint8_t> stream, const BitmapLayout& layout,
                 Paint&& paint) {
  const bool fourBits = layout.compression == BitmapCompression::Rle4;
  const std::int64_t width = layout.width;
  const std::int64_t height = layout.height;
  // Common encoders write every row to the padded width.
  const auto padded = static_cast<std::int64_t>(
      bitmap_bytes::RowStride(static_cast<std::uint64_t>(width), layout.bitCount) * 8 /
      static_cast<std::uint64_t>(layout.bitCount));
  const auto put = [&](std::int64_t count, auto indexOf) {
    bitmap_bytes::Require(walk.y < height && walk.x + count <= padded);
    const std::int64_t shown = std::min(count, width - std::min(walk.x, width));
    for (std::int64_t i = 0; i < shown; ++i) {
      paint(walk.x + i, walk.y, indexOf(static_cast<std::size_t>(i)));
    }
    walk.x += count;
  };
  std::size_t at = 0;
  while (!walk.ended && at + 2 <= stream.size()) {
    const std::uint8_t count = stream[at];
    const std::uint8_t value = stream[at + 1];
    if (count > 0) {
      put(count, [&](std::size_t i) -> unsigned {
        return fourBits ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value;
      });
      at += 2;
    } else if (value == 0) {  // end of line
      bitmap_bytes::Require(walk.x >= width);
      walk.x = 0;
      ++walk.y;
      at += 2;
    } else if (value == 1) {  // end of bitmap
      walk.ended = true;
      at += 2;
    } else {
      // A delta (2) jumps over pixels, which would stay undefined; 3 and
      // more is a run of literal pixels, padded to a whole word.
      bitmap_bytes::Require(value >= 3);
      const std::size_t bytes = fourBits ? (value + 1u) / 2 : value;
      const std::size_t length = 2 + bytes + bytes % 2;
      if (at + length > stream.size()) break;
      const std::span<const std::uint8_t> literal = stream.subspan(at + 2, bytes);
      put(value, [&](std::size_t i) -> unsigned {
        return fourBits ? (i % 2 == 0 ? literal[i / 2] >> 4 : literal[i / 2] & 0x0F) : literal[i];
      });
      at += length;
    }
  }
  return at;
}

// Once the file has ended with `left` bytes not walked: every row got its
// pixels, and a stream without an end-of-bitmap mark ended with a whole
// operation (a byte left over is half a run, which would paint over the row
// before). Throws InvalidBitmap() otherwise.
inline void Finish(const Walk& walk, std::size_t left, const BitmapLayout& layout) {
  bitmap_bytes::Require(walk.y == layout.height
                            ? walk.x == 0
                            : walk.y == layout.height - 1 && walk.x >= layout.width);
  bitmap_bytes::Require(walk.ended || left == 0);
}

}  // namespace forms::run_lengths
