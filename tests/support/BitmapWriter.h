// SPDX-License-Identifier: MIT
// Small bitmap files made byte by byte, for the picture loader's tests and the
// fuzz corpus. Only writes; what a reader makes of the bytes is the tests' business.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace bitmap_writer {

using Bytes = std::vector<std::uint8_t>;

enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

struct Bitmap {
  int width = 0;
  int height = 0;  // as seen: the writer stores a negative height for top-down rows
  int bitCount = 24;
  bool topDown = false;
  std::vector<std::uint32_t> palette = {};  // 0xRRGGBB
  std::vector<std::uint32_t> masks = {};    // red, green, blue (and alpha), for bit fields
  // Top row first: palette indices, the pixels as stored for 16 and 32 bits
  // (0xRRGGBB under the default masks of 32), or 0xRRGGBB colours for 24 bits.
  std::vector<std::uint32_t> values = {};
};

inline void Put16(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Byte by byte: GCC 12 at -O3 misreads a range insert into an empty vector as an overflow.
inline void Put(Bytes& out, std::initializer_list<std::uint8_t> bytes) {
  for (const std::uint8_t byte : bytes) out.push_back(byte);
}

inline void Append(Bytes& out, const Bytes& bytes) {
  for (const std::uint8_t byte : bytes) out.push_back(byte);
}

// The rows as a BI_RGB bitmap stores them: bottom-up unless top-down, each
// padded to four bytes; below eight bits the leftmost pixel is the highest bits.
inline Bytes PixelArray(const Bitmap& bitmap) {
  Bytes out;
  for (int stored = 0; stored < bitmap.height; ++stored) {
    const int row = bitmap.topDown ? stored : bitmap.height - 1 - stored;
    const std::size_t rowStart = out.size();
    int bitsUsed = 0;
    for (int x = 0; x < bitmap.width; ++x) {
      const std::uint32_t value = bitmap.values[static_cast<std::size_t>(row * bitmap.width + x)];
      if (bitmap.bitCount < 8) {
        if (bitsUsed % 8 == 0) out.push_back(0);
        bitsUsed += bitmap.bitCount;
        out.back() = static_cast<std::uint8_t>(out.back() | value << (8 - bitsUsed % 8) % 8);
      } else if (bitmap.bitCount == 8) {
        out.push_back(static_cast<std::uint8_t>(value));
      } else if (bitmap.bitCount == 16) {
        Put16(out, value);
      } else if (bitmap.bitCount == 24) {
        Put(out, {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                  static_cast<std::uint8_t>(value >> 16)});
      } else {
        Put32(out, value);
      }
    }
    while ((out.size() - rowStart) % 4 != 0) out.push_back(0);
  }
  return out;
}

// The 14-byte file header: the signature, the file's size, where the pixels start.
inline Bytes FileHeader(std::uint32_t pixelsAt, std::size_t pixelBytes) {
  Bytes out;
  Put(out, {'B', 'M'});
  Put32(out, pixelsAt + static_cast<std::uint32_t>(pixelBytes));
  Put32(out, 0);
  Put32(out, pixelsAt);
  return out;
}

// A whole file under a header of `headerSize` bytes: 12 (the old core header
// of 16-bit sizes and three-byte palette entries), 16 (OS/2's, cut after the
// bit count), 40, 52 and 56 (with the masks inside), 64 (OS/2's), 108 or 124;
// the larger headers' further fields are zero. `pixels` as stored, in
// `compression`. Masks follow a header too small to hold them.
inline Bytes FileOf(const Bitmap& bitmap, const Bytes& pixels, Compression compression,
                    std::uint32_t headerSize = 40) {
  const bool core = headerSize == 12;
  const std::size_t masksInside = headerSize >= 56 ? 4 : headerSize >= 52 ? 3 : 0;
  const std::size_t masksAfter = headerSize == 40 || headerSize == 64 ? bitmap.masks.size() : 0;
  const auto pixelsAt = static_cast<std::uint32_t>(14 + headerSize + 4 * masksAfter +
                                                   (core ? 3 : 4) * bitmap.palette.size());
  Bytes out = FileHeader(pixelsAt, pixels.size());
  Put32(out, headerSize);
  const auto height = static_cast<std::uint32_t>(bitmap.topDown ? -bitmap.height : bitmap.height);
  if (core) {
    Put16(out, static_cast<std::uint32_t>(bitmap.width));
    Put16(out, height);
  } else {
    Put32(out, static_cast<std::uint32_t>(bitmap.width));
    Put32(out, height);
  }
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(bitmap.bitCount));
  if (headerSize >= 40) {
    Put32(out, compression);
    Put32(out, static_cast<std::uint32_t>(pixels.size()));
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, static_cast<std::uint32_t>(bitmap.palette.size()));
    Put32(out, 0);
  }
  for (std::size_t i = 0; i < masksInside; ++i) {
    Put32(out, i < bitmap.masks.size() ? bitmap.masks[i] : 0);
  }
  out.resize(14 + headerSize);
  for (std::size_t i = 0; i < masksAfter; ++i) Put32(out, bitmap.masks[i]);
  for (const std::uint32_t color : bitmap.palette) {
    Put(out, {static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(color >> 8),
              static_cast<std::uint8_t>(color >> 16)});
    if (!core) out.push_back(0);
  }
  Append(out, pixels);
  return out;
}

inline Bytes FileOf(const Bitmap& bitmap) {
  return FileOf(bitmap, PixelArray(bitmap), bitmap.masks.empty() ? Rgb : BitFields);
}

// The same picture under the old 12-byte header.
inline Bytes CoreFileOf(const Bitmap& bitmap) {
  return FileOf(bitmap, PixelArray(bitmap), Rgb, 12);
}

}  // namespace bitmap_writer
