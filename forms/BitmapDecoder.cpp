// SPDX-License-Identifier: MIT
#include "forms/BitmapDecoder.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <vector>

#include "forms/FileMessages.h"

namespace forms {

namespace {

using Pixel = TPicture::Pixel;
using Bytes = std::span<const std::uint8_t>;

void Require(bool condition) {
  if (!condition) throw InvalidBitmap();
}

std::uint32_t Read16(Bytes bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t Read32(Bytes bytes, std::size_t at) {
  return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

constexpr Pixel Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return TPicture::Opaque | red << 16 | green << 8 | blue;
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
  std::vector<Pixel> pixels_;
};

// Colours past the end of a short palette show black, but white for the
// second colour of a one-bit picture.
std::vector<Pixel> ReadPalette(Bytes file, const BitmapLayout& layout) {
  std::vector<Pixel> palette(std::size_t{1} << layout.bitCount, Rgb(0, 0, 0));
  if (layout.bitCount == 1) palette[1] = Rgb(0xFF, 0xFF, 0xFF);
  const std::size_t entrySize = layout.Core() ? 3 : 4;
  for (std::size_t i = 0; i < layout.colors; ++i) {
    const std::size_t at = layout.paletteAt + i * entrySize;
    palette[i] = Rgb(file[at + 2], file[at + 1], file[at]);
  }
  return palette;
}

void DecodeIndexed(Bytes file, const BitmapLayout& layout, PixelRows& rows) {
  const std::vector<Pixel> palette = ReadPalette(file, layout);
  const int bits = layout.bitCount;
  const std::size_t stride = (static_cast<std::size_t>(layout.width) * bits + 31) / 32 * 4;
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

// One channel of a bit-field pixel: its bits shifted down, then multiplied up
// towards eight bits, as the Linux build's reader does: five bits of 31 give
// 248, and a channel of more than eight bits shows nothing.
class Channel {
 public:
  explicit Channel(std::uint32_t mask) : mask_(mask) {
    while (mask != 0 && (mask & 1) == 0) {
      ++shift_;
      mask >>= 1;
    }
    Require(mask != 0xFFFFFFFF);  // the Linux build refuses a mask of every bit
    scale_ = 256 / (mask + 1);
  }

  std::uint32_t Of(std::uint32_t value) const { return ((value & mask_) >> shift_) * scale_; }

 private:
  std::uint32_t mask_;
  int shift_ = 0;
  std::uint32_t scale_ = 0;
};

std::size_t PlainStride(const BitmapLayout& layout) {
  return (static_cast<std::size_t>(layout.width) * 3 + 3) / 4 * 4;
}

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
  const std::size_t stride = PlainStride(layout);
  for (int y = 0; y < layout.height; ++y) {
    ConvertPlainRow(file.data() + layout.pixelsAt + static_cast<std::size_t>(y) * stride,
                    rows.Row(y));
  }
}

void DecodeTrueColor(Bytes file, const BitmapLayout& layout, PixelRows& rows) {
  if (layout.bitCount == 24 && layout.compression == BitmapCompression::Rgb) {
    DecodePlainTrueColor(file, layout, rows);
    return;
  }
  const int bytesPerPixel = layout.bitCount / 8;
  const std::size_t stride =
      (static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.bitCount) + 31) /
      32 * 4;
  std::uint32_t red = 0x00FF0000, green = 0x0000FF00, blue = 0x000000FF;
  if (layout.bitCount == 16) red = 0x7C00, green = 0x03E0, blue = 0x001F;
  if (layout.compression == BitmapCompression::BitFields) {
    Require(file.size() >= layout.paletteAt + 12);
    red = Read32(file, layout.paletteAt);
    green = Read32(file, layout.paletteAt + 4);
    blue = Read32(file, layout.paletteAt + 8);
  }
  const Channel r(red), g(green), b(blue);
  for (int y = 0; y < layout.height; ++y) {
    const Bytes stored =
        file.subspan(layout.pixelsAt + static_cast<std::size_t>(y) * stride, stride);
    const std::span<Pixel> row = rows.Row(y);
    for (std::size_t x = 0; x < row.size(); ++x) {
      const std::size_t at = x * static_cast<std::size_t>(bytesPerPixel);
      std::uint32_t value = 0;
      for (int i = bytesPerPixel - 1; i >= 0; --i) value = value << 8 | stored[at + i];
      row[x] = Rgb(r.Of(value), g.Of(value), b.Of(value));
    }
  }
}

// CheckBitmapFile has walked the stream: it paints every pixel exactly once,
// has no deltas and ends inside the file.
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

// The headers the Linux build reads: the core one, the 40-byte one, the OS/2
// one of 64 bytes and the 108- and 124-byte ones.
bool KnownHeader(const BitmapLayout& layout) {
  switch (layout.headerSize) {
    case 12:
    case 40:
    case 64:
    case 108:
    case 124: return true;
    default: return false;
  }
}

// What one read asks for: enough rows for few system calls, few enough that
// the buffer stays small.
constexpr std::size_t ReadPieceBytes = 64 * 1024;

}  // namespace

bool PlainTrueColor(const BitmapLayout& layout) {
  return layout.bitCount == 24 && layout.compression == BitmapCompression::Rgb &&
         layout.planes == 1 && (layout.headerSize == 12 || layout.headerSize == 40);
}

TPicture ReadPlainTrueColor(TPictureFile& file, const BitmapLayout& layout,
                            std::vector<std::uint8_t> start) {
  assert(PlainTrueColor(layout) && "a plain file whose headers passed the check");
  const std::size_t stride = PlainStride(layout);
  const auto height = static_cast<std::size_t>(layout.height);
  const std::size_t pieceRows = std::clamp<std::size_t>(ReadPieceBytes / stride, 1, height);
  std::vector<std::uint8_t> piece(pieceRows * stride);

  // The pixels start after any bytes between them and the headers, or within what was read.
  std::size_t held = 0;  // bytes of the next rows already in the piece
  if (start.size() < layout.pixelsAt) {
    ReadUpTo(file, start, layout.pixelsAt);
    Require(start.size() == layout.pixelsAt);
  } else {
    held = std::min(start.size() - layout.pixelsAt, piece.size());
    std::copy_n(start.begin() + static_cast<std::ptrdiff_t>(layout.pixelsAt), held, piece.begin());
  }

  PixelRows rows(layout);
  for (std::size_t first = 0; first < height; first += pieceRows) {
    const std::size_t count = std::min(pieceRows, height - first);
    const std::size_t wanted = count * stride;
    if (held < wanted) held += ReadFully(file, std::span(piece).subspan(held, wanted - held));
    Require(held >= wanted);
    for (std::size_t i = 0; i < count; ++i) {
      ConvertPlainRow(piece.data() + i * stride, rows.Row(static_cast<int>(first + i)));
    }
    held = 0;
  }
  return std::move(rows).Picture();
}

TPicture DecodeBmp(Bytes file) {
  const BitmapLayout layout = CheckBitmapFile(file);
  Require(layout.planes == 1);
  Require(KnownHeader(layout));
  PixelRows rows(layout);
  switch (layout.compression) {
    case BitmapCompression::Rle8:
    case BitmapCompression::Rle4: DecodeRunLengths(file, layout, rows); break;
    case BitmapCompression::Rgb:
    case BitmapCompression::BitFields:
      if (layout.bitCount <= 8) {
        DecodeIndexed(file, layout, rows);
      } else {
        DecodeTrueColor(file, layout, rows);
      }
      break;
  }
  return std::move(rows).Picture();
}

}  // namespace forms
