// SPDX-License-Identifier: MIT
// Reading the little-endian fields of a bitmap file, and the size of its rows:
// private to the codec.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "forms/bitmap/BitmapLayoutCheck.h"

namespace forms::bitmap_bytes {

inline void Require(bool condition) {
  if (!condition) throw InvalidBitmap();
}

inline std::uint32_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8);
}

inline std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

// Each row of pixels is padded to a whole number of four-byte words.
constexpr std::uint64_t RowStride(std::uint64_t width, int bitCount) {
  return (width * static_cast<std::uint64_t>(bitCount) + 31) / 32 * 4;
}

}  // namespace forms::bitmap_bytes
