// SPDX-License-Identifier: MIT
// The bitmap files the codec's tests read, made by our own writer, in one
// place: the core, the Qt, Win32 and web builds use them, and they are the
// fuzzer's starting inputs (tests/fuzz/WriteCorpus.cpp). Cases() is one list
// of files of every kind, each with the picture every front end must show of
// it, written out by hand, or none when every front end must refuse it;
// Samples and MoreSamples are 3 x 2 pictures with the colour a transparent
// control leaves out of each.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "tests/support/BitmapWriter.h"

namespace bitmap_table {

using bitmap_writer::Bitmap;
using bitmap_writer::Bytes;
using bitmap_writer::Compression;
using bitmap_writer::CoreFileOf;
using bitmap_writer::FileOf;
using bitmap_writer::PixelArray;

inline constexpr std::uint32_t Red = 0xFF0000;
inline constexpr std::uint32_t Green = 0x00FF00;
inline constexpr std::uint32_t Blue = 0x0000FF;
inline constexpr std::uint32_t Grey = 0x808080;
inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr std::uint32_t Black = 0x000000;

// Pairs the bytes of a bitmap file with the pixels expected from it, so a reader's answer can be
// compared with values that no decoder produced. Small helpers describe a picture as a Bitmap,
// Under or FileOf turns it into bytes under a chosen header, and WithField and WithEmbeddedProfile
// then alter finished bytes to reach states the writer cannot express. Cases() gathers the results
// into one list, built afresh at each call. The shared pictures and palettes are constants
// initialised from one another, so each must stay below those it reads.
struct Case {
  const char* name;
  Bytes file;
  // No height is stored: it follows as seen.size() / width, so six pixels at width 3 mean two
  // rows. Test for 0 before dividing.
  int width = 0;                         // of the picture shown; 0: the file is refused
  // Stays empty for a refused file, whose entry in Cases() gives just a name and the bytes.
  std::vector<std::uint32_t> seen = {};  // 0xRRGGBB, top row first
};

// GoogleTest finds this overload through the argument's namespace, so it must stay beside Case.
// Failures then name the case instead of dumping its bytes.
inline void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The pixels as a picture holds them: 0xFFRRGGBB.
inline std::vector<std::uint32_t> OpaqueSeen(const Case& c) {
  std::vector<std::uint32_t> pixels;
  // Sets the alpha byte alone: 0x00FF00 becomes 0xFF00FF00. A refused case has no pixels and gives
  // an empty vector.
  for (const std::uint32_t rgb : c.seen) pixels.push_back(0xFF000000 | rgb);
  return pixels;
}

// The compression is just the number written into the header; the pixels are stored uncompressed
// whatever it says. It is not derived from the masks either, so a picture with masks needs
// BitFields or AlphaBitFields passed explicitly. Any header size is accepted, which is how the
// sizes a reader must refuse, such as 44, are made; headers below 40 bytes have no compression
// field at all.
inline Bytes Under(std::uint32_t headerSize, const Bitmap& bitmap,
                   Compression compression = Compression::Rgb) {
  return FileOf(bitmap, PixelArray(bitmap), compression, headerSize);
}

// Overwrites four bytes of a copy, leaving the caller's file as it was. The offset counts from the
// start of the file, and at + 4 must not pass its end, as nothing checks it. Four bytes span two
// 16-bit fields: at 26, the value 0x00180002 sets the planes to 2 and rewrites the bit count as
// 24, while a write at 28 also clears the low half of the compression, which is already zero in an
// Rgb file.
inline Bytes WithField(Bytes file, std::size_t at, std::uint32_t value) {
  // Lowest byte first, as the format stores numbers: 0x00180002 goes out as 02 00 18 00.
  for (int i = 0; i < 4; ++i)
    file[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  return file;
}

// 3 x 2: an odd width pads every row; two rows show the row order.
inline const Bitmap TrueColor = {
    .width = 3,
    .height = 2,
    .bitCount = 24,
    .values = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x010203}};
// At 24 bits the values are already 0xRRGGBB with the top row first, so input and expected picture
// are the same list.
inline const std::vector<std::uint32_t> TrueColorSeen = TrueColor.values;

// The height comes from the number of indices, so pass whole rows: ten indices at width 5 make two
// rows, and a remainder would be dropped. Below eight bits each index must fit the bit count,
// because the writer ORs it in unmasked and a larger one would spill into the pixel to its left.
inline Bitmap Indexed(int bitCount, std::vector<std::uint32_t> palette,
                      std::vector<std::uint32_t> indices, int width = 3, bool topDown = false) {
  // Braced initialisers run in order, so the height reads indices.size() before the last line
  // moves the vector away.
  return {.width = width,
          .height = static_cast<int>(indices.size()) / width,
          .bitCount = bitCount,
          .topDown = topDown,
          .palette = std::move(palette),
          .values = std::move(indices)};
}

// Always three pixels wide. The stored values are raw pixels, laid out as the masks say, and not
// 0xRRGGBB colours; empty masks leave the reader to its default layout.
inline Bitmap Fields(int bitCount, std::vector<std::uint32_t> masks,
                     std::vector<std::uint32_t> stored) {
  return {.width = 3,
          .height = static_cast<int>(stored.size()) / 3,
          .bitCount = bitCount,
          .masks = std::move(masks),
          .values = std::move(stored)};
}

inline const std::vector<std::uint32_t> FourColors = {Red, Green, Blue, Grey};

// The four colours, then greys of 0x040404 to 0x0F0F0F.
// 5 x 2 in red (0) and blue (1), whose rows are padded to eight pixels.
inline Bitmap PaddedRows(int bitCount) {
  return Indexed(bitCount, {Red, Blue}, {1, 0, 0, 0, 0, 0, 0, 1, 0, 0}, 5);
}
inline const std::vector<std::uint32_t> PaddedRowsSeen = {Blue, Red, Red,  Red, Red,
                                                          Red,  Red, Blue, Red, Red};

// The four colours, then greys of 0x040404 to 0x0F0F0F.
inline std::vector<std::uint32_t> Sixteen() {
  std::vector<std::uint32_t> palette = FourColors;
  // Fills the palette up to the 16 entries that four-bit pixels can address, which headers without
  // a colour count need. Index 14 gives 0x0E0E0E.
  for (std::uint32_t i = 4; i < 16; ++i) palette.push_back(i * 0x010101);
  return palette;
}

// Every index of a 256-colour palette once, 16 x 16.
inline Bitmap AllOf256(std::size_t paletteSize) {
  Bitmap bitmap{.width = 16, .height = 16, .bitCount = 8};
  // Entries from 256 on cannot be reached by an eight-bit index. With 300 colours, the 44 extra
  // ones just push the pixels 176 bytes further, so a reader that misplaces the pixel start would
  // show it.
  for (std::uint32_t i = 0; i < paletteSize; ++i)
    bitmap.palette.push_back(i < 256 ? i * 0x010203 : 0xFFFFFF);
  for (std::uint32_t i = 0; i < 256; ++i) bitmap.values.push_back(i);
  return bitmap;
}

inline std::vector<std::uint32_t> AllOf256Seen() {
  std::vector<std::uint32_t> seen;
  // The mask matters for index 255 alone: 255 * 0x010203 is 0x010100FD, and the writer keeps the
  // low three bytes of a palette entry, so 0x0100FD is what can be seen.
  for (std::uint32_t i = 0; i < 256; ++i) seen.push_back(i * 0x010203 & 0xFFFFFF);
  return seen;
}

// A version-5 header that says a colour profile follows the pixels.
inline Bytes WithEmbeddedProfile(Bytes file) {
  // Must be taken before the profile is appended, while the end of the file is still the end of
  // the pixels. For the 3 x 2 picture the file is 14 + 124 + 24 = 162 bytes, so the profile lies
  // 148 bytes from the header's start.
  const auto profileAt = static_cast<std::uint32_t>(file.size() - 14);  // from the header's start
  file = WithField(file, 14 + 56, 0x4D424544);                          // 'MBED'
  file = WithField(file, 14 + 112, profileAt);
  file = WithField(file, 14 + 116, 16);
  for (int i = 0; i < 16; ++i) file.push_back(0xA5);
  // The size in the file header must count the 16 profile bytes too, so it is rewritten last: 162
  // becomes 178.
  return WithField(file, 2, static_cast<std::uint32_t>(file.size()));
}

// Bottom row first: a literal run of three indices 3, 0, 1 with a zero to make its length even,
// end of line, a run of three 2s, end of bitmap.
inline const Bytes Rle8Stream = {0, 3, 3, 0, 1, 0, 0, 0, 3, 2, 0, 1};
// The same picture with two pixels a byte: the literals 3, 0, 1 take 0x30 0x10, already an even
// length, so no padding follows. The run byte 0x22 holds the index in both halves.
inline const Bytes Rle4Stream = {0, 3, 0x30, 0x10, 0, 0, 3, 0x22, 0, 1};
// These indices must agree with both streams above, which are written by hand and not derived from
// them.
inline const Bitmap RunLengths = Indexed(8, FourColors, {2, 2, 2, 3, 0, 1});
inline const std::vector<std::uint32_t> RunLengthsSeen = {0x0000FF, 0x0000FF, 0x0000FF,
                                                          0x808080, 0xFF0000, 0x00FF00};

// More 3 x 2 pictures, beside TrueColor.
inline const Bitmap IndexedPicture = {
    .width = 3, .height = 2, .bitCount = 8, .palette = FourColors, .values = {0, 1, 2, 3, 0, 1}};
inline const Bitmap Monochrome = {.width = 3,
                                  .height = 2,
                                  .bitCount = 1,
                                  .palette = {Black, White},
                                  .values = {1, 0, 1, 0, 1, 0}};
inline Bitmap WithBits(Bitmap bitmap, int bitCount) {
  bitmap.bitCount = bitCount;
  return bitmap;
}

inline Bitmap TopDown(Bitmap bitmap) {
  bitmap.topDown = true;
  return bitmap;
}

// Run lengths for `RunLengths`, the top row of `IndexedPicture` painted blue:
// the bottom row first as literal pixels, then the top row as one run.
inline Bytes Rle8File(const Bytes& stream) {
  return FileOf(RunLengths, stream, bitmap_writer::Rle8);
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
    {"FourBits", FileOf(WithBits(IndexedPicture, 4)), IndexedPicture, Grey},
    {"EightBitsWithPalette", FileOf(IndexedPicture), IndexedPicture, Grey},
    {"RunLengthEightBits", Rle8File(Rle8Stream), RunLengths, Grey},
    {"RunLengthFourBits", FileOf(WithBits(RunLengths, 4), Rle4Stream, bitmap_writer::Rle4),
     RunLengths, Grey},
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
                   .values = IndexedPicture.values}),
     Seen({Red, Green, Black, Black, Red, Green}), Black},
    {"OneBitWithOneColour",
     FileOf(Bitmap{
         .width = 3, .height = 2, .bitCount = 1, .palette = {Black}, .values = Monochrome.values}),
     Monochrome, White},
};

inline std::vector<Case> Cases() {
  using enum Compression;
  const Bitmap sixteen = Fields(16, {}, {0x7C00, 0x03E0, 0x001F, 0x4210, 0x7FFF, 0x0000});
  const std::vector<std::uint32_t> sixteenSeen = {0xFF0000, 0x00FF00, 0x0000FF,
                                                  0x848484, 0xFFFFFF, 0x000000};
  const Bitmap fiveSixFive =
      Fields(16, {0xF800, 0x07E0, 0x001F}, {0xF800, 0x07E0, 0x001F, 0x8410, 0xFFFF, 0x0000});
  const std::vector<std::uint32_t> fiveSixFiveSeen = {0xFF0000, 0x00FF00, 0x0000FF,
                                                      0x848284, 0xFFFFFF, 0x000000};
  const Bitmap reversed = Fields(32, {0x0000FF, 0x00FF00, 0xFF0000}, TrueColor.values);
  const std::vector<std::uint32_t> reversedSeen = {0x302010, 0x605040, 0x908070,
                                                   0xC0B0A0, 0xF0E0D0, 0x030201};
  // 10-10-10 with two bits of alpha on top, which is ignored.
  const Bitmap tenBits =
      Fields(32, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000},
             {0xFFFFFFFF, 0x20080200, 0x3FC00000, 0x00000003, 0x40000000, 0x000FFC00});
  const std::vector<std::uint32_t> tenBitsSeen = {0xFFFFFF, 0x808080, 0xFF0000,
                                                  0x000000, 0x000000, 0x00FF00};
  Bitmap alphaInUnusedByte = TrueColor;
  alphaInUnusedByte.bitCount = 32;
  for (std::uint32_t& value : alphaInUnusedByte.values) value |= 0x80000000;

  return {
      // Every header size, over the same picture.
      {"Header12", Under(12, TrueColor), 3, TrueColorSeen},
      {"Header16", Under(16, TrueColor), 3, TrueColorSeen},
      {"Header40", Under(40, TrueColor), 3, TrueColorSeen},
      {"Header52", Under(52, TrueColor), 3, TrueColorSeen},
      {"Header56", Under(56, TrueColor), 3, TrueColorSeen},
      {"Header64", Under(64, TrueColor), 3, TrueColorSeen},
      {"Header108", Under(108, TrueColor), 3, TrueColorSeen},
      {"Header124", Under(124, TrueColor), 3, TrueColorSeen},
      {"Header124WithAnEmbeddedProfile", WithEmbeddedProfile(Under(124, TrueColor)), 3,
       TrueColorSeen},
      {"Header44", Under(44, TrueColor)},
      {"Header66", Under(66, TrueColor)},
      {"Header128", Under(128, TrueColor)},

      // Every depth.
      {"OneBit",
       Under(40, Indexed(1, {0x112233, 0xFFEEDD}, {1, 0, 1, 0, 1, 0})),
       3,
       {0xFFEEDD, 0x112233, 0xFFEEDD, 0x112233, 0xFFEEDD, 0x112233}},
      {"OneBitNineWide",
       Under(40, Indexed(1, {0x000000, 0xFFFFFF}, {1, 0, 0, 0, 0, 0, 0, 0, 1}, 9)),
       9,
       {0xFFFFFF, 0, 0, 0, 0, 0, 0, 0, 0xFFFFFF}},
      {"TwoBits",
       Under(40, Indexed(2, FourColors, {0, 1, 2, 3, 2, 1, 0, 3, 3, 3}, 5)),
       5,
       {0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0x0000FF, 0x00FF00, 0xFF0000, 0x808080, 0x808080,
        0x808080}},
      {"FourBits",
       Under(40, Indexed(4, FourColors, {0, 1, 2, 3, 0, 1})),
       3,
       {0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0xFF0000, 0x00FF00}},
      {"EightBits",
       Under(40, Indexed(8, FourColors, {0, 1, 2, 3, 0, 1})),
       3,
       {0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0xFF0000, 0x00FF00}},
      // With no count of colours, the palette is whole.
      {"FourBitsUnderTheCoreHeader",
       Under(12, Indexed(4, Sixteen(), {0, 1, 2, 3, 14, 15})),
       3,
       {0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0x0E0E0E, 0x0F0F0F}},
      {"FourBitsUnderTheShortOs2Header",
       Under(16, Indexed(4, Sixteen(), {3, 2, 1, 0, 15, 4})),
       3,
       {0x808080, 0x0000FF, 0x00FF00, 0xFF0000, 0x0F0F0F, 0x040404}},
      {"EightBitsUnderTheCoreHeaderShortOfItsPalette",
       Under(12, Indexed(8, FourColors, {0, 1, 2, 3, 0, 1}))},
      {"SixteenBits", Under(40, sixteen), 3, sixteenSeen},
      {"TwentyFourBits", Under(40, TrueColor), 3, TrueColorSeen},
      {"TwentyFourBitsOneWide",
       Under(40, Bitmap{.width = 1, .height = 2, .values = {0xABCDEF, 0x123456}}),
       1,
       {0xABCDEF, 0x123456}},
      {"TwentyFourBitsFiveWide",
       Under(40, Bitmap{.width = 5, .height = 1, .values = {1, 2, 3, 4, 0xFFFFFF}}),
       5,
       {1, 2, 3, 4, 0xFFFFFF}},
      {"ThirtyTwoBits", Under(40, alphaInUnusedByte), 3, TrueColorSeen},
      {"ThirtyTwoBitsUnder108", Under(108, alphaInUnusedByte), 3, TrueColorSeen},
      {"Depth0", WithField(Under(40, TrueColor), 28, 0)},
      {"Depth3", WithField(Under(40, TrueColor), 28, 3)},
      {"Depth64", WithField(Under(40, TrueColor), 28, 64)},
      {"TwoPlanes", WithField(Under(40, TrueColor), 26, 0x00180002)},

      // Top-down rows.
      {"TopDownTwentyFourBits",
       Under(40, Bitmap{.width = 3, .height = 2, .topDown = true, .values = TrueColor.values}), 3,
       TrueColorSeen},
      {"TopDownOneBit",
       Under(40, Indexed(1, {0, 0xFFFFFF}, {1, 1, 0, 0, 0, 1}, 3, true)),
       3,
       {0xFFFFFF, 0xFFFFFF, 0, 0, 0, 0xFFFFFF}},
      {"TopDownEightBitsUnder124",
       Under(124, Indexed(8, FourColors, {3, 3, 0, 1, 2, 1}, 3, true)),
       3,
       {0x808080, 0x808080, 0xFF0000, 0x00FF00, 0x0000FF, 0x00FF00}},

      // Palettes of one, 256 and 300 colours; an index past the palette shows
      // black, but white for a one-bit picture's second colour.
      {"PaletteOfOneColour",
       Under(40, Indexed(8, {0x345678}, {0, 1, 0, 2, 0, 255})),
       3,
       {0x345678, 0, 0x345678, 0, 0x345678, 0}},
      {"OneBitWithOneColour",
       Under(40, Indexed(1, {0x345678}, {0, 1, 0, 1, 1, 1})),
       3,
       {0x345678, 0xFFFFFF, 0x345678, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
      {"PaletteOf256Colours", Under(40, AllOf256(256)), 16, AllOf256Seen()},
      {"PaletteOf300Colours", Under(40, AllOf256(300)), 16, AllOf256Seen()},
      {"FourBitsWithTwentyColours",
       Under(40, Indexed(4, std::vector<std::uint32_t>(20, 0x0A0B0C), {0, 15, 0, 15, 0, 15})),
       3,
       {0x0A0B0C, 0x0A0B0C, 0x0A0B0C, 0x0A0B0C, 0x0A0B0C, 0x0A0B0C}},

      // Run lengths.
      {"RunLengthEightBits", FileOf(RunLengths, Rle8Stream, Rle8), 3, RunLengthsSeen},
      {"RunLengthFourBits", FileOf(Indexed(4, FourColors, RunLengths.values), Rle4Stream, Rle4), 3,
       RunLengthsSeen},
      {"RunLengthEightBitsUnderOs2Header", FileOf(RunLengths, Rle8Stream, Rle8, 64), 3,
       RunLengthsSeen},
      {"RunLengthEightBitsTopDown",
       FileOf(Indexed(8, FourColors, RunLengths.values, 3, true), Rle8Stream, Rle8)},
      {"RunLengthWithADelta",
       FileOf(RunLengths, {0, 3, 3, 0, 1, 0, 0, 0, 0, 2, 1, 0, 1, 2, 0, 1}, Rle8)},
      // Rows coded to the padded width, as ImageMagick writes them (eight
      // pixels for five): a run that goes on into the padding, a run of
      // padding alone, literal pixels into it.
      {"RunLengthEightBitsToThePaddedWidth",
       FileOf(PaddedRows(8), {2, 0, 1, 1, 5, 0, 0, 0, 1, 1, 7, 0, 0, 0, 0, 1}, Rle8), 5,
       PaddedRowsSeen},
      {"RunLengthEightBitsWithARunOfPadding",
       FileOf(PaddedRows(8), {2, 0, 1, 1, 2, 0, 3, 2, 0, 0, 1, 1, 4, 0, 3, 3, 0, 0, 0, 1}, Rle8), 5,
       PaddedRowsSeen},
      {"RunLengthEightBitsLiteralIntoThePadding",
       FileOf(PaddedRows(8), {0, 6, 0, 0, 1, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 0, 5, 0, 0, 0, 0, 1},
              Rle8),
       5, PaddedRowsSeen},
      {"RunLengthFourBitsToThePaddedWidth",
       FileOf(PaddedRows(4), {2, 0x00, 1, 0x11, 5, 0x00, 0, 0, 1, 0x11, 7, 0x00, 0, 0, 0, 1}, Rle4),
       5, PaddedRowsSeen},
      // Past the padding is outside the picture.
      {"RunLengthEightBitsPastThePaddedWidth",
       FileOf(PaddedRows(8), {2, 0, 1, 1, 6, 0, 0, 0, 1, 1, 7, 0, 0, 0, 0, 1}, Rle8)},
      {"RunLengthFourBitsPastThePaddedWidth",
       FileOf(PaddedRows(4), {2, 0x00, 1, 0x11, 6, 0x00, 0, 0, 1, 0x11, 7, 0x00, 0, 0, 0, 1},
              Rle4)},
      {"RunLengthEightBitsPastTheLastRow",
       FileOf(PaddedRows(8), {8, 0, 0, 0, 8, 0, 0, 0, 8, 0, 0, 0, 0, 1}, Rle8)},
      {"RunLengthEightBitsOfFourBits",
       FileOf(Indexed(4, FourColors, RunLengths.values), Rle8Stream, Rle8)},
      {"TwentyFourBitRunLengthsUnderOs2Header",
       FileOf(TrueColor, PixelArray(TrueColor), Compression{4}, 64)},
      {"Jpeg", FileOf(TrueColor, PixelArray(TrueColor), Compression{4})},
      {"Png", FileOf(TrueColor, PixelArray(TrueColor), Compression{5})},

      // Bit fields.
      {"BitFieldsFiveSixFive", Under(40, fiveSixFive, BitFields), 3, fiveSixFiveSeen},
      {"BitFieldsReversed", Under(40, reversed, BitFields), 3, reversedSeen},
      {"BitFieldsUnder52", Under(52, reversed, BitFields), 3, reversedSeen},
      {"BitFieldsUnder56", Under(56, reversed, BitFields), 3, reversedSeen},
      {"BitFieldsUnder108", Under(108, fiveSixFive, BitFields), 3, fiveSixFiveSeen},
      {"BitFieldsUnder124", Under(124, reversed, BitFields), 3, reversedSeen},
      {"BitFieldsTenTenTenTwo", Under(40, tenBits, AlphaBitFields), 3, tenBitsSeen},
      {"AlphaBitFieldsUnder56", Under(56, tenBits, AlphaBitFields), 3, tenBitsSeen},
      {"AlphaBitFieldsUnder124", Under(124, tenBits, AlphaBitFields), 3, tenBitsSeen},
      {"BitFieldsUnderOs2HeaderAreHuffman", Under(64, reversed, BitFields)},
      {"BitFieldsOfTwentyFourBits", Under(40,
                                          Bitmap{.width = 3,
                                                 .height = 2,
                                                 .bitCount = 24,
                                                 .masks = {0xFF0000, 0xFF00, 0xFF},
                                                 .values = TrueColor.values},
                                          BitFields)},
      {"BitFieldsOverlapping",
       Under(40, Fields(32, {0xFF0000, 0x01FF00, 0xFF}, TrueColor.values), BitFields)},
      {"BitFieldsWithAGap",
       Under(40, Fields(32, {0xFF0000, 0xF0F0, 0x0F}, TrueColor.values), BitFields)},
      {"BitFieldsPastSixteenBits",
       Under(40, Fields(16, {0x1F0000, 0x07E0, 0x001F}, sixteen.values), BitFields)},
      // One channel of every bit, the others none: its top eight bits show.
      {"BitFieldsMaskOfEveryBit",
       Under(40,
             Fields(32, {0xFFFFFFFF, 0, 0},
                    {0xFF000000, 0x80000000, 0x01FFFFFF, 0x00FFFFFF, 0xFFFFFFFF, 0x7F000000}),
             BitFields),
       3,
       {0xFF0000, 0x800000, 0x010000, 0x000000, 0xFF0000, 0x7F0000}},
  };
}

}  // namespace bitmap_table
