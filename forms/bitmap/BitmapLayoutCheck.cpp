// SPDX-License-Identifier: MIT
#include "forms/bitmap/BitmapLayoutCheck.h"

#include <algorithm>
#include <bit>

#include "forms/bitmap/BitmapBytes.h"
#include "forms/bitmap/RunLengths.h"

namespace forms {

namespace {

using namespace bitmap_bytes;
using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t CoreHeaderSize = 12;      // 16-bit sizes, three-byte palette entries
constexpr std::size_t ShortOs2HeaderSize = 16;  // the OS/2 header cut after its bit count
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::size_t Os2HeaderSize = 64;  // where 3 and 4 mean Huffman and 24-bit run lengths
constexpr std::size_t LargestHeaderSize = 124;
constexpr std::size_t MasksAt = FileHeaderSize + InfoHeaderSize;  // after or inside the header

bool KnownHeaderSize(std::size_t size) {
  switch (size) {
    case CoreHeaderSize:
    case ShortOs2HeaderSize:
    case InfoHeaderSize:
    case 52:  // the masks added
    case 56:  // and an alpha mask
    case Os2HeaderSize:
    case 108:
    case LargestHeaderSize: return true;
    default: return false;
  }
}

// The values of the compression field.
constexpr std::uint32_t StoredRgb = 0, StoredRle8 = 1, StoredRle4 = 2, StoredBitFields = 3,
                        StoredAlphaBitFields = 6;

bool KnownDepth(std::uint32_t bitCount) {
  switch (bitCount) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32: return true;
    default: return false;
  }
}

// Each mask a single run of bits within the pixel, none sharing a bit: only
// then does a channel have a width to scale from.
void CheckMasks(const std::array<std::uint32_t, 3>& masks, int bitCount) {
  std::uint32_t used = 0;
  for (const std::uint32_t mask : masks) {
    if (mask == 0) continue;  // a channel that is always 0
    const std::uint32_t run = mask >> std::countr_zero(mask);
    Require((run & (run + 1)) == 0);
    Require(bitCount == 32 || mask >> bitCount == 0);
    Require((used & mask) == 0);
    used |= mask;
  }
}

// The file header, as far as the check reads it.
struct FileHeader {
  std::uint32_t signature;  // "BM"
  std::uint32_t pixelsAt;   // from the start of the file
};

constexpr std::uint32_t Signature = 'B' | 'M' << 8;

FileHeader ReadFileHeader(Bytes start) {
  return {.signature = Read16(start, 0), .pixelsAt = Read32(start, 10)};
}

// What the check reads of a bitmap header of any size: the core header's
// 16-bit sizes widened, and what a short header lacks left at its default.
struct InfoHeader {
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative when rows are stored top-down
  std::uint32_t planes = 0;
  std::uint32_t bitCount = 0;
  std::uint32_t compression = StoredRgb;
  std::uint32_t colorsUsed = 0;  // 0: every colour of the depth
};

// `header` is the whole bitmap header, its size first.
InfoHeader ReadInfoHeader(Bytes header) {
  if (header.size() == CoreHeaderSize) {
    return {.width = Read16(header, 4),
            .height = Read16(header, 6),
            .planes = Read16(header, 8),
            .bitCount = Read16(header, 10)};
  }
  InfoHeader info{.width = static_cast<std::int32_t>(Read32(header, 4)),
                  .height = static_cast<std::int32_t>(Read32(header, 8)),
                  .planes = Read16(header, 12),
                  .bitCount = Read16(header, 14)};
  if (header.size() > ShortOs2HeaderSize) {
    info.compression = Read32(header, 16);
    info.colorsUsed = Read32(header, 32);
  }
  return info;
}

// Red, green and blue, one after the other.
std::array<std::uint32_t, 3> ReadMasks(Bytes masks) {
  return {Read32(masks, 0), Read32(masks, 4), Read32(masks, 8)};
}

}  // namespace

static_assert(BitmapHeadersBytes == FileHeaderSize + LargestHeaderSize);

BitmapLayout CheckBitmapHeader(Bytes start, std::uint64_t fileSize) {
  Require(start.size() >= FileHeaderSize + 4);
  const FileHeader file = ReadFileHeader(start);
  Require(file.signature == Signature);
  const std::size_t headerSize = Read32(start, FileHeaderSize);
  Require(KnownHeaderSize(headerSize) && start.size() >= FileHeaderSize + headerSize);
  const InfoHeader info = ReadInfoHeader(start.subspan(FileHeaderSize, headerSize));

  BitmapLayout layout;
  layout.pixelsAt = file.pixelsAt;
  const std::int64_t width = info.width;
  std::int64_t height = info.height;
  const std::uint32_t bitCount = info.bitCount;
  const std::uint32_t compression = info.compression;
  const std::uint32_t colorsUsed = info.colorsUsed;
  if (headerSize == CoreHeaderSize) layout.paletteEntryBytes = 3;
  layout.topDown = height < 0;
  if (layout.topDown) height = -height;
  Require(info.planes == 1 && KnownDepth(bitCount));
  Require(width >= 1 && height >= 1);
  layout.bitCount = static_cast<int>(bitCount);

  std::uint64_t headersEnd =
      FileHeaderSize + headerSize;  // and of what lies between them and the pixels
  switch (compression) {
    case StoredRgb:
      layout.compression = BitmapCompression::Rgb;
      if (bitCount == 16) layout.masks = {0x7C00, 0x03E0, 0x001F};
      if (bitCount == 32) layout.masks = {0xFF0000, 0x00FF00, 0x0000FF};
      break;
    case StoredRle8:
    case StoredRle4:
      layout.compression =
          compression == StoredRle8 ? BitmapCompression::Rle8 : BitmapCompression::Rle4;
      Require(bitCount == (compression == StoredRle8 ? 8u : 4u) && !layout.topDown);
      break;
    case StoredBitFields:
    case StoredAlphaBitFields: {
      Require(headerSize != Os2HeaderSize && (bitCount == 16 || bitCount == 32));
      layout.compression = BitmapCompression::BitFields;
      // The masks follow a 40-byte header; larger ones hold them in the same place.
      const std::size_t masksBytes = compression == StoredAlphaBitFields ? 16 : 12;
      headersEnd = std::max<std::uint64_t>(headersEnd, MasksAt + masksBytes);
      Require(start.size() >= MasksAt + 12);
      layout.masks = ReadMasks(start.subspan(MasksAt));
      CheckMasks(layout.masks, layout.bitCount);
      break;
    }
    default: Require(false);
  }

  // Decoders read the palette in full and never seek back, so pixels that
  // start inside the headers or the palette would be read short.
  layout.paletteAt = static_cast<std::size_t>(headersEnd);
  if (bitCount <= 8) {
    const std::uint64_t entries = colorsUsed == 0 ? 1u << bitCount : colorsUsed;
    layout.colors = static_cast<std::uint32_t>(std::min<std::uint64_t>(entries, 1u << bitCount));
    headersEnd += entries * layout.paletteEntryBytes;
  }
  Require(layout.pixelsAt >= headersEnd && layout.pixelsAt <= fileSize);

  if (!layout.RunLengths()) {
    const auto rows = static_cast<std::uint64_t>(height);
    Require((fileSize - layout.pixelsAt) /
                RowStride(static_cast<std::uint64_t>(width), layout.bitCount) >=
            rows);
  }
  if (width > MaxBitmapSide || height > MaxBitmapSide || fileSize > MaxBitmapFileBytes) {
    throw BitmapTooLarge();
  }
  layout.width = static_cast<int>(width);
  layout.height = static_cast<int>(height);
  return layout;
}

// Decoders leave whatever the stream does not paint undefined, so each row
// must get its width in pixels and the stream must not run past the end of
// the file.
void CheckRunLengths(Bytes file, const BitmapLayout& layout) {
  if (!layout.RunLengths()) return;
  run_lengths::Walk walk;
  const Bytes stream = file.subspan(layout.pixelsAt);
  const std::size_t walked =
      run_lengths::Step(walk, stream, layout, [](std::int64_t, std::int64_t, unsigned) {});
  run_lengths::Finish(walk, stream.size() - walked, layout);
}

std::runtime_error InvalidBitmap() { return std::runtime_error("Bitmap image is not valid"); }

BitmapLayout CheckBitmapFile(Bytes file) {
  const BitmapLayout layout =
      CheckBitmapHeader(file.first(std::min(file.size(), BitmapHeadersBytes)), file.size());
  CheckRunLengths(file, layout);
  return layout;
}

}  // namespace forms
