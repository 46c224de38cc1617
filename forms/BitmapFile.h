// SPDX-License-Identifier: MIT
// What a bitmap file must look like before its bytes reach a decoder, and
// what its header says once it does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace forms {

// Larger files and pictures are refused before anything large is allocated.
inline constexpr std::size_t MaxBitmapFileBytes = 8 * 1024 * 1024;
inline constexpr int MaxBitmapSide = 4096;
inline constexpr std::int64_t MaxBitmapPixels = 4 * 1024 * 1024;

enum class BitmapCompression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

// The header of a file that passed the check, in the terms a decoder needs.
struct BitmapLayout {
  std::size_t headerSize = 0;  // 12 for the old core header
  int width = 0;
  int height = 0;  // positive: `topDown` says which row comes first
  bool topDown = false;
  int planes = 1;
  int bitCount = 0;
  BitmapCompression compression = BitmapCompression::Rgb;
  std::uint32_t colors = 0;   // palette entries, for 8 bits and fewer
  std::size_t paletteAt = 0;  // or, with bit fields, where the masks are
  std::size_t pixelsAt = 0;

  bool Core() const { return headerSize == 12; }
};

// The file header and the largest bitmap header together.
inline constexpr std::size_t BitmapHeadersBytes = 14 + 124;

// Throws InvalidBitmap() unless the bytes start like a bitmap file of a kind
// we read, within the limits above, holding all the pixels it declares.
BitmapLayout CheckBitmapFile(std::span<const std::uint8_t> file);

// All of CheckBitmapFile that needs only the start of a file, its first
// BitmapHeadersBytes (or fewer, when it is shorter), and the file's size:
// everything but the walk through run-length pixels.
BitmapLayout CheckBitmapHeader(std::span<const std::uint8_t> start, std::uint64_t fileSize);

}  // namespace forms
