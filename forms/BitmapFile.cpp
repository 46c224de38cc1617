// SPDX-License-Identifier: MIT
#include "forms/BitmapFile.h"

#include <algorithm>

#include "forms/FileMessages.h"

namespace forms {

namespace {

std::uint32_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t CoreHeaderSize = 12;  // the old OS/2 header with 16-bit sizes
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::size_t Os2InfoHeaderSize = 64;  // where compression 3 means Huffman coding
constexpr std::size_t LargestHeaderSize = 124;
constexpr std::size_t BitFieldMasksSize = 12;  // follow a 40-byte header; larger ones hold them

void Require(bool condition) {
  if (!condition) throw InvalidBitmap();
}

// Walks a run-length encoded pixel array. Decoders leave whatever the stream
// does not paint undefined, so each row must get exactly its width in pixels
// and the stream must not run past the end of the file.
void CheckRunLengths(std::span<const std::uint8_t> stream, std::int64_t width, std::int64_t height,
                     bool fourBits) {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::size_t at = 0;
  bool ended = false;
  while (at + 2 <= stream.size()) {
    const std::uint8_t count = stream[at];
    const std::uint8_t value = stream[at + 1];
    at += 2;
    if (count > 0) {
      x += count;
    } else if (value == 0) {  // end of line
      Require(x == width);
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      ended = true;
      break;
    } else {
      // A delta (2) jumps over pixels; 3 and more is a run of literal pixels.
      Require(value >= 3);
      const std::size_t bytes = fourBits ? (value + 1u) / 2 : value;
      at += bytes + bytes % 2;
      Require(at <= stream.size());
      x += value;
    }
  }
  Require(y == height ? x == 0 : y == height - 1 && x == width);
  // A stream with no end of bitmap runs to the end of the file: a lone byte
  // left over is half a run, which Qt paints over the row before.
  Require(ended || at == stream.size());
}

}  // namespace

static_assert(BitmapHeadersBytes == FileHeaderSize + LargestHeaderSize);

BitmapLayout CheckBitmapHeader(std::span<const std::uint8_t> start, std::uint64_t fileSize) {
  using enum BitmapCompression;
  Require(start.size() >= FileHeaderSize + CoreHeaderSize && start[0] == 'B' && start[1] == 'M');
  Require(fileSize <= MaxBitmapFileBytes);
  BitmapLayout layout;
  layout.pixelsAt = Read32(start, 10);
  layout.headerSize = Read32(start, FileHeaderSize);
  const std::size_t headerSize = layout.headerSize;
  const bool core = layout.Core();
  Require(core || (headerSize >= InfoHeaderSize && headerSize <= LargestHeaderSize));
  Require(start.size() >= FileHeaderSize + headerSize);

  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t bitCount = 0;
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
  if (core) {
    width = Read16(start, 18);
    height = Read16(start, 20);
    layout.planes = static_cast<int>(Read16(start, 22));
    bitCount = Read16(start, 24);
  } else {
    width = static_cast<std::int32_t>(Read32(start, 18));
    height = static_cast<std::int32_t>(Read32(start, 22));
    layout.planes = static_cast<int>(Read16(start, 26));
    bitCount = Read16(start, 28);
    compression = Read32(start, 30);
    colorsUsed = Read32(start, 46);
  }
  const bool topDown = height < 0;
  if (topDown) height = -height;
  Require(width >= 1 && height >= 1 && width <= MaxBitmapSide && height <= MaxBitmapSide);
  Require(width * height <= MaxBitmapPixels);

  switch (static_cast<BitmapCompression>(compression)) {
    case Rgb:
      Require(bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
              bitCount == 32);
      break;
    case BitFields:
      Require((bitCount == 16 || bitCount == 32) && headerSize != Os2InfoHeaderSize);
      break;
    case Rle8: Require(bitCount == 8 && !topDown); break;
    case Rle4: Require(bitCount == 4 && !topDown); break;
    default: Require(false);
  }
  layout.width = static_cast<int>(width);
  layout.height = static_cast<int>(height);
  layout.topDown = topDown;
  layout.bitCount = static_cast<int>(bitCount);
  layout.compression = static_cast<BitmapCompression>(compression);

  // Decoders read the masks and the palette in full and never seek back, so
  // pixels that start inside them would be read short.
  layout.paletteAt = FileHeaderSize + headerSize;
  std::size_t tableSize = 0;
  if (layout.compression == BitFields) {
    // The masks follow a 40-byte header; larger headers hold them in the same place.
    layout.paletteAt = FileHeaderSize + InfoHeaderSize;
    if (headerSize == InfoHeaderSize) tableSize = BitFieldMasksSize;
  }
  if (bitCount <= 8) {
    layout.colors = colorsUsed == 0 ? 1u << bitCount : colorsUsed;
    Require(layout.colors <= 1u << bitCount);
    tableSize = layout.colors * (core ? 3 : 4);
  }
  Require(layout.pixelsAt >= FileHeaderSize + headerSize + tableSize &&
          layout.pixelsAt <= fileSize);

  if (layout.compression != Rle8 && layout.compression != Rle4) {
    const std::int64_t stride = (width * bitCount + 31) / 32 * 4;
    Require(static_cast<std::int64_t>(fileSize - layout.pixelsAt) >= stride * height);
  }
  return layout;
}

BitmapLayout CheckBitmapFile(std::span<const std::uint8_t> file) {
  const BitmapLayout layout =
      CheckBitmapHeader(file.first(std::min(file.size(), BitmapHeadersBytes)), file.size());
  if (layout.compression == BitmapCompression::Rle8 ||
      layout.compression == BitmapCompression::Rle4) {
    CheckRunLengths(file.subspan(layout.pixelsAt), layout.width, layout.height,
                    layout.compression == BitmapCompression::Rle4);
  }
  return layout;
}

}  // namespace forms
