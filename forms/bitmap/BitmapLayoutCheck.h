// SPDX-License-Identifier: MIT
// The one verdict on a bitmap file: whether the program reads it, and if so
// where its pixels are and how they are stored, as a layout that the decoder
// takes without reading the headers again.
//
// Read: the core header (12 bytes), the OS/2 ones (16 and 64) and the Windows
// ones (40, 52, 56, 108 and 124) with one plane of 1, 2, 4, 8, 16, 24 or 32
// bits; run lengths of 8 and 4 bits stored bottom-up that paint every pixel
// once (a row may run on into its padding, which is dropped, as common
// encoders write rows to the padded width); bit fields (with or without an
// alpha mask, which is ignored) of 16 and 32 bits whose masks are runs of
// bits that do not overlap; palettes of the length the header gives (whole
// under the 12- and 16-byte headers, which give none), of which an index
// past the end shows black (white for the second colour of one bit); an
// embedded colour profile is ignored. Refused as not valid: anything else,
// including other header sizes, JPEG, PNG, Huffman and 24-bit run lengths,
// run-length deltas, and files short of the pixels they declare. A valid
// bitmap beyond the bounds below is refused as too large for memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <stdexcept>

namespace forms {

// The one error of the codec: "Bitmap image is not valid".
std::runtime_error InvalidBitmap();

// The largest picture read: 16384 pixels a side. Loading holds only the part
// a control shows, so the bound is on the file, not on memory.
inline constexpr int MaxBitmapSide = 16384;
// The largest file: the largest picture's pixels, 32 bits each, and a
// mebibyte of headers, palette and colour profile.
inline constexpr std::uint64_t MaxBitmapFileBytes = (std::uint64_t{1} << 30) + (1 << 20);

// A valid bitmap beyond those bounds: an allocation refused, which the
// application reports as the system's own lack of memory.
class BitmapTooLarge final : public std::bad_alloc {
 public:
  const char* what() const noexcept override { return "bitmap too large"; }
};

enum class BitmapCompression { Rgb, Rle8, Rle4, BitFields };

// The headers of a file that passed the check, in the terms a decoder needs.
struct BitmapLayout {
  int width = 0;
  int height = 0;  // positive: `topDown` says which row comes first
  bool topDown = false;
  int bitCount = 0;
  BitmapCompression compression = BitmapCompression::Rgb;
  std::uint32_t colors = 0;           // palette entries to read, at most 1 << bitCount
  std::size_t paletteEntryBytes = 4;  // 3 under the core header
  std::size_t paletteAt = 0;
  std::size_t pixelsAt = 0;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue, for 16 and 32 bits

  bool RunLengths() const {
    return compression == BitmapCompression::Rle8 || compression == BitmapCompression::Rle4;
  }
  // Where the palette's entries read end; the pixels start there or later.
  std::size_t PaletteEnd() const { return paletteAt + colors * paletteEntryBytes; }
};

// The file header and the largest bitmap header together.
inline constexpr std::size_t BitmapHeadersBytes = 14 + 124;

// Everything of the check that needs only the start of a file, its first
// BitmapHeadersBytes (or fewer, when it is shorter), and the file's size: all
// but the walk through run-length pixels. Throws InvalidBitmap() on refusal,
// BitmapTooLarge past the bounds.
BitmapLayout CheckBitmapHeader(std::span<const std::uint8_t> start, std::uint64_t fileSize);

// The walk through the run-length pixels of a whole file whose headers gave
// `layout`; other kinds have nothing to walk.
void CheckRunLengths(std::span<const std::uint8_t> file, const BitmapLayout& layout);

// The whole check of a whole file: CheckBitmapHeader, then CheckRunLengths.
BitmapLayout CheckBitmapFile(std::span<const std::uint8_t> file);

}  // namespace forms
