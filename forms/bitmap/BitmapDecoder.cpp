// SPDX-License-Identifier: MIT
#include "forms/bitmap/BitmapDecoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <vector>

#include "forms/bitmap/BitmapBytes.h"

namespace forms {

namespace {

using namespace bitmap_bytes;
using Pixel = TPicture::Pixel;
using Bytes = std::span<const std::uint8_t>;

constexpr Pixel Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return TPicture::Opaque | red << 16 | green << 8 | blue;
}

std::size_t StrideOf(const BitmapLayout& layout) {
  return static_cast<std::size_t>(
      RowStride(static_cast<std::uint64_t>(layout.width), layout.bitCount));
}

// The pixels as rows top-down, whichever order the file stores them in.
class PixelRows {
 public:
  explicit PixelRows(const BitmapLayout& layout)
      : layout_(layout),
        pixels_(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height)) {}

  // The `stored`-th row of the file, counted from where the pixels start.
  std::span<Pixel> Row(int stored) {
    assert(stored >= 0 && stored < layout_.height && "a row of the picture");
    const int top = layout_.topDown ? stored : layout_.height - 1 - stored;
    return std::span<Pixel>(pixels_).subspan(
        static_cast<std::size_t>(top) * static_cast<std::size_t>(layout_.width),
        static_cast<std::size_t>(layout_.width));
  }

  TPicture Picture() && {
    return TPicture(layout_.width, layout_.height, std::move(pixels_), layout_.bitCount == 1);
  }

 private:
  const BitmapLayout& layout_;
  TPicture::PixelBuffer pixels_;  // every decoder writes each pixel
};

// Colours past the end of a short palette show black, but white for the
// second colour of a one-bit picture.
std::vector<Pixel> ReadPalette(Bytes file, const BitmapLayout& layout) {
  std::vector<Pixel> palette(std::size_t{1} << layout.bitCount, Rgb(0, 0, 0));
  if (layout.bitCount == 1) palette[1] = Rgb(0xFF, 0xFF, 0xFF);
  for (std::size_t i = 0; i < layout.colors; ++i) {
    const std::size_t at = layout.paletteAt + i * layout.paletteEntryBytes;
    palette[i] = Rgb(file[at + 2], file[at + 1], file[at]);
  }
  return palette;
}

void DecodeIndexed(Bytes file, const BitmapLayout& layout, PixelRows& rows) {
  const std::vector<Pixel> palette = ReadPalette(file, layout);
  const int bits = layout.bitCount;
  const std::size_t stride = StrideOf(layout);
  const unsigned mask = (1u << bits) - 1;
  for (int y = 0; y < layout.height; ++y) {
    const Bytes stored =
        file.subspan(layout.pixelsAt + static_cast<std::size_t>(y) * stride, stride);
    const std::span<Pixel> row = rows.Row(y);
    for (std::size_t x = 0; x < row.size(); ++x) {
      // The leftmost pixel is in the highest bits of its byte.
      const std::size_t bit = x * static_cast<std::size_t>(bits);
      const unsigned index = stored[bit / 8] >> (8 - bits - bit % 8) & mask;
      row[x] = palette[index];
    }
  }
}

// One channel of a bit-field pixel brought to eight bits: a narrower one by
// repeating its bits, so that 0 stays 0 and its largest value gives 255; a
// wider one by its top eight bits. The check has made the mask one run of bits.
class Channel {
 public:
  explicit Channel(std::uint32_t mask)
      : mask_(mask),
        shift_(mask == 0 ? 0 : std::countr_zero(mask)),
        bits_(std::bit_width(mask >> shift_)) {
    if (bits_ == 0 || bits_ > 8) return;
    for (std::uint32_t value = 0; value < (1u << bits_); ++value) {
      std::uint32_t repeated = 0;
      int filled = 0;
      for (; filled < 8; filled += bits_) repeated = repeated << bits_ | value;
      scaled_[value] = static_cast<std::uint8_t>(repeated >> (filled - 8));
    }
  }

  std::uint32_t Of(std::uint32_t pixel) const {
    const std::uint32_t value = (pixel & mask_) >> shift_;
    return bits_ > 8 ? value >> (bits_ - 8) : scaled_[value];
  }

 private:
  std::uint32_t mask_;
  int shift_;
  int bits_;
  std::array<std::uint8_t, 256> scaled_{};  // for eight bits and fewer
};

// One row of plain 24-bit pixels, without the masks: four bytes read at a
// time, the fourth (the next pixel's) overwritten by the opaque alpha; the
// last pixel alone, as it may end the file.
void ConvertPlainRow(const std::uint8_t* in, std::span<Pixel> row) {
  static_assert(std::endian::native == std::endian::little,
                "pixels are read as little-endian words");
  const std::size_t width = row.size();
  for (std::size_t x = 0; x + 1 < width; ++x) {
    std::uint32_t value;
    std::memcpy(&value, in + 3 * x, sizeof value);
    row[x] = TPicture::Opaque | value;
  }
  const std::uint8_t* last = in + 3 * (width - 1);
  row[width - 1] = Rgb(last[2], last[1], last[0]);
}

void DecodePlainTrueColor(Bytes file, const BitmapLayout& layout, PixelRows& rows) {
  const std::size_t stride = StrideOf(layout);
  for (int y = 0; y < layout.height; ++y) {
    ConvertPlainRow(file.data() + layout.pixelsAt + static_cast<std::size_t>(y) * stride,
                    rows.Row(y));
  }
}

// 16 and 32 bits, through masks.
void DecodeBitFields(Bytes file, const BitmapLayout& layout, PixelRows& rows) {
  const std::size_t bytesPerPixel = static_cast<std::size_t>(layout.bitCount) / 8;
  const std::size_t stride = StrideOf(layout);
  const Channel r(layout.masks[0]), g(layout.masks[1]), b(layout.masks[2]);
  for (int y = 0; y < layout.height; ++y) {
    const Bytes stored =
        file.subspan(layout.pixelsAt + static_cast<std::size_t>(y) * stride, stride);
    const std::span<Pixel> row = rows.Row(y);
    for (std::size_t x = 0; x < row.size(); ++x) {
      const std::uint32_t value =
          bytesPerPixel == 2 ? Read16(stored, x * 2) : Read32(stored, x * 4);
      row[x] = Rgb(r.Of(value), g.Of(value), b.Of(value));
    }
  }
}

// The check has walked the stream: it paints every pixel exactly once, has
// no deltas and ends inside the file.
void DecodeRunLengths(Bytes file, const BitmapLayout& layout, PixelRows& rows) {
  const std::vector<Pixel> palette = ReadPalette(file, layout);
  const bool fourBits = layout.compression == BitmapCompression::Rle4;
  const Bytes stream = file.subspan(layout.pixelsAt);
  std::size_t at = 0;
  int y = 0;
  std::size_t x = 0;
  const auto put = [&](unsigned index) { rows.Row(y)[x++] = palette[index]; };
  while (at + 2 <= stream.size()) {
    const std::uint8_t count = stream[at];
    const std::uint8_t value = stream[at + 1];
    at += 2;
    if (count > 0) {
      for (unsigned i = 0; i < count; ++i) {
        put(fourBits ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
      }
    } else if (value == 0) {
      ++y;
      x = 0;
    } else if (value == 1) {
      break;
    } else {
      for (unsigned i = 0; i < value; ++i) {
        put(fourBits ? (i % 2 == 0 ? stream[at + i / 2] >> 4 : stream[at + i / 2] & 0x0F)
                     : stream[at + i]);
      }
      const std::size_t bytes = fourBits ? (value + 1u) / 2 : value;
      at += bytes + bytes % 2;
    }
  }
}

}  // namespace

PlainTrueColorRows::PlainTrueColorRows(const BitmapLayout& layout)
    : layout_(layout),
      pixels_(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height)) {
  assert(layout.PlainTrueColor() && "a plain file whose headers passed the check");
}

void PlainTrueColorRows::Convert(Bytes rows, std::size_t first) {
  const std::size_t stride = StrideOf(layout_);
  const auto width = static_cast<std::size_t>(layout_.width);
  const auto height = static_cast<std::size_t>(layout_.height);
  assert(rows.size() % stride == 0 && first + rows.size() / stride <= height && "whole rows");
  for (std::size_t i = 0; i < rows.size() / stride; ++i) {
    const std::size_t stored = first + i;
    const std::size_t top = layout_.topDown ? stored : height - 1 - stored;
    ConvertPlainRow(rows.data() + i * stride, std::span(pixels_).subspan(top * width, width));
  }
}

TPicture PlainTrueColorRows::Picture() && {
  return TPicture(layout_.width, layout_.height, std::move(pixels_));
}

TPicture DecodeBmp(Bytes file, const BitmapLayout& layout) {
  PixelRows rows(layout);
  switch (layout.compression) {
    case BitmapCompression::Rle8:
    case BitmapCompression::Rle4: DecodeRunLengths(file, layout, rows); break;
    case BitmapCompression::Rgb:
    case BitmapCompression::BitFields:
      if (layout.bitCount <= 8) {
        DecodeIndexed(file, layout, rows);
      } else if (layout.PlainTrueColor()) {
        DecodePlainTrueColor(file, layout, rows);
      } else {
        DecodeBitFields(file, layout, rows);
      }
      break;
  }
  return std::move(rows).Picture();
}

TPicture DecodeBmp(Bytes file) { return DecodeBmp(file, CheckBitmapFile(file)); }

}  // namespace forms
