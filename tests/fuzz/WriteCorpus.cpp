// SPDX-License-Identifier: MIT
// Writes the fuzzer's starting corpus into the folder given: the loader tests'
// small samples and table of every kind, and a portrait-sized picture of every kind the loader
// takes, so that mutations start deep in the decoder's row loops. The program's own pictures
// (graph/) join them on the fuzzer's command line.
#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/BitmapTable.h"

namespace {

using namespace bitmap_table;
using bitmap_writer::Compression;

constexpr int Width = 88;  // as the portraits in graph/
constexpr int Height = 75;

std::vector<std::uint32_t> GreyRamp(int colors) {
  std::vector<std::uint32_t> palette;
  for (int i = 0; i < colors; ++i)
    palette.push_back(0x010101u * static_cast<std::uint32_t>(i * 255 / (colors - 1)));
  return palette;
}

// Bands of repeated indices, which run-length coding stores as runs, and one
// band that changes at every pixel, which it stores as literal runs.
Bitmap IndexedPortrait(int bitCount) {
  const int colors = 1 << bitCount;
  Bitmap bitmap{
      .width = Width, .height = Height, .bitCount = bitCount, .palette = GreyRamp(colors)};
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const int index = x >= 40 && x < 56 ? x * 5 + y : x / 4 + y / 3;
      bitmap.values.push_back(static_cast<std::uint32_t>(index % colors));
    }
  }
  return bitmap;
}

// A colour in the bits of its masks, each channel of at most eight bits;
// without masks 16-bit pixels are 5-5-5.
std::uint32_t Packed(std::uint32_t rgb, const std::vector<std::uint32_t>& masks) {
  constexpr std::uint32_t FiveFiveFive[] = {0x7C00, 0x03E0, 0x001F};
  std::uint32_t packed = 0;
  for (std::size_t channel = 0; channel < 3; ++channel) {
    const std::uint32_t mask = masks.empty() ? FiveFiveFive[channel] : masks[channel];
    const std::uint32_t value = rgb >> (16 - 8 * channel) & 0xFF;
    packed |= value >> (8 - std::popcount(mask)) << std::countr_zero(mask);
  }
  return packed;
}

// Smooth in two directions, noisy in the third. 32-bit masks, if any, are
// the usual 8-8-8 ones, where the colour is the pixel as stored.
Bitmap ColorPortrait(int bitCount, std::vector<std::uint32_t> masks = {}) {
  Bitmap bitmap{.width = Width, .height = Height, .bitCount = bitCount, .masks = std::move(masks)};
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const auto rgb = static_cast<std::uint32_t>(x * 255 / Width << 16 | y * 255 / Height << 8 |
                                                  ((x ^ y) & 0xFF));
      bitmap.values.push_back(bitCount == 16 ? Packed(rgb, bitmap.masks) : rgb);
    }
  }
  return bitmap;
}

// Rows bottom-up: repeats as runs, three or more changing pixels as literal runs.
Bytes RunLengths(const Bitmap& bitmap) {
  const bool fourBits = bitmap.bitCount == 4;
  Bytes out;
  for (int row = bitmap.height - 1; row >= 0; --row) {
    const auto value = [&](int x) {
      return static_cast<std::uint8_t>(
          bitmap.values[static_cast<std::size_t>(row * bitmap.width + x)]);
    };
    for (int x = 0; x < bitmap.width;) {
      int run = 1;
      while (x + run < bitmap.width && run < 255 && value(x + run) == value(x)) ++run;
      int literal = 0;
      if (run == 1) {
        while (x + literal < bitmap.width && literal < 255 &&
               (x + literal + 1 == bitmap.width || value(x + literal) != value(x + literal + 1))) {
          ++literal;
        }
      }
      if (literal < 3) {
        bitmap_writer::Put(out, {static_cast<std::uint8_t>(run),
                                 static_cast<std::uint8_t>(fourBits ? value(x) * 0x11 : value(x))});
        x += run;
        continue;
      }
      bitmap_writer::Put(out, {0, static_cast<std::uint8_t>(literal)});
      const std::size_t start = out.size();
      for (int i = 0; i < literal; ++i) {
        if (!fourBits) {
          out.push_back(value(x + i));
        } else if (i % 2 == 0) {
          out.push_back(static_cast<std::uint8_t>(value(x + i) << 4));
        } else {
          out.back() = static_cast<std::uint8_t>(out.back() | value(x + i));
        }
      }
      if ((out.size() - start) % 2 != 0) out.push_back(0);
      x += literal;
    }
    bitmap_writer::Put(out, {0, 0});  // end of line
  }
  bitmap_writer::Put(out, {0, 1});  // end of bitmap
  return out;
}

std::vector<std::pair<std::string, Bytes>> Corpus() {
  std::vector<std::pair<std::string, Bytes>> corpus;
  for (const Sample& sample : Samples) corpus.emplace_back(sample.name, sample.file);
  for (const Sample& sample : MoreSamples) corpus.emplace_back(sample.name, sample.file);
  for (const bitmap_table::Case& c : bitmap_table::Cases()) {
    corpus.emplace_back(std::string("Table") + c.name, c.file);
  }
  const std::vector<std::uint32_t> masks565 = {0xF800, 0x07E0, 0x001F};
  const std::vector<std::uint32_t> masks888 = {0xFF0000, 0x00FF00, 0x0000FF};
  const Bitmap sixteen565 = ColorPortrait(16, masks565);
  const Bitmap thirtyTwoMasked = ColorPortrait(32, masks888);
  const Bytes bitFields32 = FileOf(thirtyTwoMasked);
  const std::vector<std::pair<std::string, Bytes>> portraits = {
      {"OneBit", FileOf(IndexedPortrait(1))},
      {"FourBits", FileOf(IndexedPortrait(4))},
      {"EightBits", FileOf(IndexedPortrait(8))},
      {"RunLengthEightBits",
       FileOf(IndexedPortrait(8), RunLengths(IndexedPortrait(8)), Compression::Rle8)},
      {"RunLengthFourBits",
       FileOf(IndexedPortrait(4), RunLengths(IndexedPortrait(4)), Compression::Rle4)},
      {"SixteenBits", FileOf(ColorPortrait(16))},
      {"SixteenBitFields", FileOf(sixteen565)},
      {"TwentyFourBits", FileOf(ColorPortrait(24))},
      {"ThirtyTwoBits", FileOf(ColorPortrait(32))},
      {"ThirtyTwoBitFields", bitFields32},
      {"TopDown", FileOf(TopDown(ColorPortrait(24)))},
      {"OldHeader", CoreFileOf(ColorPortrait(24))},
      {"OldHeaderEightBits", CoreFileOf(IndexedPortrait(8))},
      {"HeaderOf108Bytes", FileOf(ColorPortrait(24), bitmap_writer::PixelArray(ColorPortrait(24)),
                                  Compression::Rgb, 108)},
      {"HeaderOf124BytesWithBitFields",
       FileOf(thirtyTwoMasked, bitmap_writer::PixelArray(thirtyTwoMasked), Compression::BitFields,
              124)},
  };
  for (const auto& [name, file] : portraits) corpus.emplace_back("Portrait" + name, file);
  return corpus;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const auto& [name, file] : Corpus()) {
    std::ofstream out(folder / (name + ".bmp"), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    if (!out) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], name.c_str());
      return 1;
    }
  }
  return 0;
}
