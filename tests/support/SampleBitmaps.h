// SPDX-License-Identifier: MIT
// The small bitmaps the picture loaders' tests read on both front ends, also
// where the fuzzer starts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "tests/support/BitmapWriter.h"

namespace sample_bitmaps {

using bitmap_writer::Bitmap;
using bitmap_writer::Bytes;

inline constexpr std::uint32_t Red = 0xFF0000;
inline constexpr std::uint32_t Green = 0x00FF00;
inline constexpr std::uint32_t Blue = 0x0000FF;
inline constexpr std::uint32_t Grey = 0x808080;
inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr std::uint32_t Black = 0x000000;

// 3 x 2 pictures: an odd width pads every row, two rows show the row order.
inline const Bitmap Indexed = {.width = 3,
                               .height = 2,
                               .bitCount = 8,
                               .palette = {Red, Green, Blue, Grey},
                               .values = {0, 1, 2, 3, 0, 1}};
inline const Bitmap Monochrome = {.width = 3,
                                  .height = 2,
                                  .bitCount = 1,
                                  .palette = {Black, White},
                                  .values = {1, 0, 1, 0, 1, 0}};
inline const Bitmap TrueColor = {
    .width = 3,
    .height = 2,
    .bitCount = 24,
    .values = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x010203}};

inline Bitmap WithBits(Bitmap bitmap, int bitCount) {
  bitmap.bitCount = bitCount;
  return bitmap;
}

inline Bitmap TopDown(Bitmap bitmap) {
  bitmap.topDown = true;
  return bitmap;
}

// Run-length streams for `Indexed` with its top row painted blue: the bottom
// row first as literal pixels, then the top row as one run.
inline const Bitmap RunLengthPicture = {.width = 3,
                                        .height = 2,
                                        .bitCount = 8,
                                        .palette = Indexed.palette,
                                        .values = {2, 2, 2, 3, 0, 1}};
inline const Bytes Rle8Stream = {0, 3, 3, 0, 1, 0, 0, 0, 3, 2, 0, 1};
inline const Bytes Rle4Stream = {0, 3, 0x30, 0x10, 0, 0, 3, 0x22, 0, 1};

inline Bytes Rle8File(const Bytes& stream) {
  return FileOf(RunLengthPicture, stream, bitmap_writer::Rle8);
}

inline Bytes Patched(Bytes file, std::size_t at, std::initializer_list<std::uint8_t> bytes) {
  std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
  return file;
}

inline Bytes Cut(Bytes file, std::size_t size) {
  file.resize(size);
  return file;
}

// The picture as a reader should give it: 0xFFRRGGBB, top row first.
inline std::vector<std::uint32_t> SeenPixels(const Bitmap& bitmap) {
  std::vector<std::uint32_t> pixels;
  for (const std::uint32_t value : bitmap.values) {
    pixels.push_back(0xFF000000 | (bitmap.bitCount <= 8 ? bitmap.palette[value] : value));
  }
  return pixels;
}

// One file of each kind the picture loader reads, with the picture it holds
// and the colour a transparent control leaves out (0xRRGGBB).
struct Sample {
  const char* name;
  Bytes file;
  Bitmap picture;
  std::uint32_t key;
};

// Names a sample in a test's output.
inline void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.name; }

inline const Sample Samples[] = {
    {"OneBit", FileOf(Monochrome), Monochrome, White},
    {"FourBits", FileOf(WithBits(Indexed, 4)), Indexed, Grey},
    {"EightBitsWithPalette", FileOf(Indexed), Indexed, Grey},
    {"RunLengthEightBits", Rle8File(Rle8Stream), RunLengthPicture, Grey},
    {"RunLengthFourBits", FileOf(WithBits(RunLengthPicture, 4), Rle4Stream, bitmap_writer::Rle4),
     RunLengthPicture, Grey},
    {"TwentyFourBits", FileOf(TrueColor), TrueColor, 0xA0B0C0},
    {"ThirtyTwoBits", FileOf(WithBits(TrueColor, 32)), TrueColor, 0xA0B0C0},
    {"TwentyFourBitsTopDown", FileOf(TopDown(TrueColor)), TrueColor, 0xA0B0C0},
    {"TwentyFourBitsOldHeader", CoreFileOf(TrueColor), TrueColor, 0xA0B0C0},
};

// 16-bit pixels: five bits a channel, then five, six and five in bit fields.
inline const Bitmap FiveBitChannels = {.width = 3,
                                       .height = 2,
                                       .bitCount = 16,
                                       .values = {0x7C00, 0x03E0, 0x001F, 0x4210, 0x7FFF, 0x0000}};
inline const Bitmap SixBitGreen = {.width = 3,
                                   .height = 2,
                                   .bitCount = 16,
                                   .masks = {0xF800, 0x07E0, 0x001F},
                                   .values = {0xF800, 0x07E0, 0x001F, 0x8410, 0xFFFF, 0x0000}};
// 32-bit pixels whose bit fields read the colours in the opposite order.
inline const Bitmap ReversedBitFields = {.width = 3,
                                         .height = 2,
                                         .bitCount = 32,
                                         .masks = {0x0000FF, 0x00FF00, 0xFF0000},
                                         .values = TrueColor.values};

inline Bitmap Seen(std::vector<std::uint32_t> colors) {
  return {.width = 3, .height = 2, .values = std::move(colors)};
}

// More kinds, which a platform's own reader may draw otherwise: channels of
// fewer than eight bits scaled to eight by repeating their bits (five bits of
// 16 give 0x84, of 31 give 255), bit fields in any order, and colours past a
// short palette, black but for a one-bit picture's second, which is white.
inline const Sample MoreSamples[] = {
    {"SixteenBits", FileOf(FiveBitChannels), Seen({Red, Green, Blue, 0x848484, White, Black}),
     0x848484},
    {"SixteenBitFields", FileOf(SixBitGreen), Seen({Red, Green, Blue, 0x848284, White, Black}),
     0x848284},
    {"ThirtyTwoBitFields", FileOf(ReversedBitFields),
     Seen({0x302010, 0x605040, 0x908070, 0xC0B0A0, 0xF0E0D0, 0x030201}), 0xC0B0A0},
    {"EightBitsPastTheirPalette",
     FileOf(Bitmap{.width = 3,
                   .height = 2,
                   .bitCount = 8,
                   .palette = {Red, Green},
                   .values = Indexed.values}),
     Seen({Red, Green, Black, Black, Red, Green}), Black},
    {"OneBitWithOneColour",
     FileOf(Bitmap{
         .width = 3, .height = 2, .bitCount = 1, .palette = {Black}, .values = Monochrome.values}),
     Monochrome, White},
};

}  // namespace sample_bitmaps
