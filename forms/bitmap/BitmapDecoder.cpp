// SPDX-License-Identifier: MIT
#include "forms/bitmap/BitmapDecoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <utility>

#include "forms/bitmap/BitmapBytes.h"

namespace forms {

namespace {

using namespace bitmap_bytes;
using Pixel = TPicture::Pixel;
using Bytes = std::span<const std::uint8_t>;

constexpr Pixel Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return TPicture::Opaque | red << 16 | green << 8 | blue;
}

// Colours past the end of a short palette show black, but white for the
// second colour of a one-bit picture.
std::vector<Pixel> ReadPalette(Bytes start, const BitmapLayout& layout) {
  if (layout.bitCount > 8) return {};
  std::vector<Pixel> palette(std::size_t{1} << layout.bitCount, Rgb(0, 0, 0));
  if (layout.bitCount == 1) palette[1] = Rgb(0xFF, 0xFF, 0xFF);
  for (std::size_t i = 0; i < layout.colors; ++i) {
    const std::size_t at = layout.paletteAt + i * layout.paletteEntryBytes;
    palette[i] = Rgb(start[at + 2], start[at + 1], start[at]);
  }
  return palette;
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

// Converts stored rows of uncompressed pixels, each kind its own way.
class RowConverter {
 public:
  RowConverter(const BitmapLayout& layout, const std::vector<Pixel>& palette)
      : layout_(layout),
        palette_(palette),
        r_(layout.masks[0]),
        g_(layout.masks[1]),
        b_(layout.masks[2]) {}

  // The first row.size() pixels of the stored row that starts at `stored`.
  void operator()(const std::uint8_t* stored, std::span<Pixel> row) const {
    const int bits = layout_.bitCount;
    if (bits <= 8) {
      const unsigned mask = (1u << bits) - 1;
      for (std::size_t x = 0; x < row.size(); ++x) {
        // The leftmost pixel is in the highest bits of its byte.
        const std::size_t bit = x * static_cast<std::size_t>(bits);
        row[x] = palette_[stored[bit / 8] >> (8 - bits - bit % 8) & mask];
      }
    } else if (bits == 24 && layout_.compression == BitmapCompression::Rgb) {
      ConvertPlainRow(stored, row);
    } else {
      // 16 and 32 bits, through masks.
      const Bytes bytes(stored, row.size() * static_cast<std::size_t>(bits) / 8);
      for (std::size_t x = 0; x < row.size(); ++x) {
        const std::uint32_t value = bits == 16 ? Read16(bytes, x * 2) : Read32(bytes, x * 4);
        row[x] = Rgb(r_.Of(value), g_.Of(value), b_.Of(value));
      }
    }
  }

 private:
  const BitmapLayout& layout_;
  const std::vector<Pixel>& palette_;
  Channel r_;
  Channel g_;
  Channel b_;
};

}  // namespace

PictureRows::PictureRows(const BitmapLayout& layout, Extent shown)
    : layout_(layout),
      width_(std::min(layout.width, shown.width)),
      height_(std::min(layout.height, shown.height)),
      pixels_(static_cast<std::size_t>(std::max(width_, 0)) *
              static_cast<std::size_t>(std::max(height_, 0))) {}

std::span<Pixel> PictureRows::Row(std::size_t stored) {
  assert(stored < static_cast<std::size_t>(layout_.height) && "a row of the picture");
  const std::size_t top =
      layout_.topDown ? stored : static_cast<std::size_t>(layout_.height) - 1 - stored;
  if (top >= static_cast<std::size_t>(std::max(height_, 0))) return {};
  const auto width = static_cast<std::size_t>(width_);
  return std::span<Pixel>(pixels_).subspan(top * width, width);
}

TPicture PictureRows::Picture() && {
  return TPicture(width_, height_, std::move(pixels_), layout_.bitCount == 1, bottomLeft_);
}

StoredRows::StoredRows(Bytes start, const BitmapLayout& layout, Extent shown)
    : layout_(layout),
      stride_(static_cast<std::size_t>(
          RowStride(static_cast<std::uint64_t>(layout.width), layout.bitCount))),
      palette_(ReadPalette(start, layout)),
      rows_(layout, shown) {
  // The rows that show are the top ones: the first stored of a top-down file, the last of the
  // others.
  const auto height = static_cast<std::size_t>(layout.height);
  const auto rows = static_cast<std::size_t>(std::min(layout.height, shown.height));
  firstShown_ = layout.topDown ? 0 : height - rows;
  endShown_ = firstShown_ + rows;
}

std::size_t StoredRows::BottomRow() const {
  return layout_.topDown ? static_cast<std::size_t>(layout_.height) - 1 : 0;
}

std::size_t StoredRows::ShownRowBytes() const {
  return (rows_.Width() * static_cast<std::size_t>(layout_.bitCount) + 7) / 8;
}

std::size_t StoredRows::BottomLeftBytes() const {
  return (static_cast<std::size_t>(layout_.bitCount) + 7) / 8;
}

void StoredRows::Convert(Bytes rows, std::size_t first) {
  assert(rows.size() % stride_ == 0 && "whole rows");
  const RowConverter convert(layout_, palette_);
  for (std::size_t i = 0; i < rows.size() / stride_; ++i) {
    const std::size_t stored = first + i;
    if (stored == BottomRow()) ConvertBottomLeft(rows.subspan(i * stride_));
    if (stored < firstShown_ || stored >= endShown_) continue;
    convert(rows.data() + i * stride_, rows_.Row(stored));
  }
}

void StoredRows::ConvertBottomLeft(Bytes start) {
  assert(start.size() >= BottomLeftBytes() && "the bottom-left pixel's bytes");
  Pixel pixel = 0;
  RowConverter(layout_, palette_)(start.data(), std::span(&pixel, 1));
  rows_.SetBottomLeft(pixel);
}

RunLengthRows::RunLengthRows(Bytes start, const BitmapLayout& layout, Extent shown)
    : layout_(layout), palette_(ReadPalette(start, layout)), rows_(layout, shown) {}

std::size_t RunLengthRows::Walk(Bytes stream) {
  std::size_t lastRow = static_cast<std::size_t>(-1);
  std::span<Pixel> row;
  return run_lengths::Step(walk_, stream, layout_,
                           [&](std::int64_t x, std::int64_t y, unsigned index) {
                             const auto stored = static_cast<std::size_t>(y);
                             if (stored != lastRow) {
                               lastRow = stored;
                               row = rows_.Row(stored);
                             }
                             if (stored == 0 && x == 0) rows_.SetBottomLeft(palette_[index]);
                             if (static_cast<std::size_t>(x) < row.size()) {
                               row[static_cast<std::size_t>(x)] = palette_[index];
                             }
                           });
}

TPicture RunLengthRows::Picture(std::size_t left) && {
  run_lengths::Finish(walk_, left, layout_);
  return std::move(rows_).Picture();
}

TPicture DecodeBmp(Bytes file, const BitmapLayout& layout, Extent shown) {
  if (layout.RunLengths()) {
    RunLengthRows rows(file, layout, shown);
    const Bytes stream = file.subspan(layout.pixelsAt);
    const std::size_t walked = rows.Walk(stream);
    return std::move(rows).Picture(stream.size() - walked);
  }
  StoredRows rows(file, layout, shown);
  const std::size_t stride = static_cast<std::size_t>(
      RowStride(static_cast<std::uint64_t>(layout.width), layout.bitCount));
  rows.Convert(file.subspan(layout.pixelsAt + rows.FirstShown() * stride,
                            (rows.EndShown() - rows.FirstShown()) * stride),
               rows.FirstShown());
  rows.ConvertBottomLeft(file.subspan(layout.pixelsAt + rows.BottomRow() * stride));
  return std::move(rows).Picture();
}

TPicture DecodeBmp(Bytes file) { return DecodeBmp(file, CheckBitmapFile(file)); }

}  // namespace forms
