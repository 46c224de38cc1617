// SPDX-License-Identifier: MIT
// Every kind of bitmap the picture loader reads, each with the pixels and the
// transparent colour it must come out with, whichever decoder reads it.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "forms/Picture.h"
#include "tests/support/BitmapWriter.h"
#include "tests/support/SampleBitmaps.h"

namespace sample_formats {

using namespace sample_bitmaps;
using forms::TPicture;
using Pixels = std::vector<TPicture::Pixel>;

constexpr TPicture::Pixel Opaque(std::uint32_t rgb) { return TPicture::Opaque | rgb; }

// The picture as it should come out of the loader, for a palette or 24 bits.
inline Pixels Seen(const Bitmap& bitmap) {
  Pixels pixels;
  for (const std::uint32_t value : bitmap.values) {
    pixels.push_back(Opaque(bitmap.bitCount <= 8 ? bitmap.palette[value] : value));
  }
  return pixels;
}

struct Format {
  const char* name;
  Bytes file;
  Pixels pixels;  // top row first
  TPicture::Pixel key;
};

inline void PrintTo(const Format& format, std::ostream* out) { *out << format.name; }

// Channels of fewer than eight bits are multiplied up: five bits of 31 give 248.
inline const Format Formats[] = {
    {"OneBit", FileOf(Monochrome), Seen(Monochrome), Opaque(White)},
    {"FourBits", FileOf(WithBits(Indexed, 4)), Seen(Indexed), Opaque(Grey)},
    {"EightBitsWithPalette", FileOf(Indexed), Seen(Indexed), Opaque(Grey)},
    // Colours past a short palette: black, but white for a one-bit picture's second.
    {"EightBitsPastTheirPalette",
     FileOf(Bitmap{.width = 3,
                   .height = 2,
                   .bitCount = 8,
                   .palette = {Red, Green},
                   .values = Indexed.values}),
     {Opaque(Red), Opaque(Green), Opaque(Black), Opaque(Black), Opaque(Red), Opaque(Green)},
     Opaque(Black)},
    {"OneBitWithOneColour",
     FileOf(Bitmap{
         .width = 3, .height = 2, .bitCount = 1, .palette = {Black}, .values = Monochrome.values}),
     Seen(Monochrome), Opaque(White)},
    {"RunLengthEightBits", Rle8File(Rle8Stream), Seen(RunLengthPicture), Opaque(Grey)},
    {"RunLengthFourBits", FileOf(WithBits(RunLengthPicture, 4), Rle4Stream, bitmap_writer::Rle4),
     Seen(RunLengthPicture), Opaque(Grey)},
    {"SixteenBits",
     FileOf(FiveBitChannels),
     {Opaque(0xF80000), Opaque(0x00F800), Opaque(0x0000F8), Opaque(0x808080), Opaque(0xF8F8F8),
      Opaque(0x000000)},
     Opaque(0x808080)},
    {"SixteenBitFields",
     FileOf(SixBitGreen),
     {Opaque(0xF80000), Opaque(0x00FC00), Opaque(0x0000F8), Opaque(0x808080), Opaque(0xF8FCF8),
      Opaque(0x000000)},
     Opaque(0x808080)},
    {"TwentyFourBits", FileOf(TrueColour), Seen(TrueColour), Opaque(0xA0B0C0)},
    {"ThirtyTwoBits", FileOf(WithBits(TrueColour, 32)), Seen(TrueColour), Opaque(0xA0B0C0)},
    {"ThirtyTwoBitFields",
     FileOf(ReversedBitFields),
     {Opaque(0x302010), Opaque(0x605040), Opaque(0x908070), Opaque(0xC0B0A0), Opaque(0xF0E0D0),
      Opaque(0x030201)},
     Opaque(0xC0B0A0)},
    {"TwentyFourBitsTopDown", FileOf(TopDown(TrueColour)), Seen(TrueColour), Opaque(0xA0B0C0)},
    {"TwentyFourBitsOldHeader", CoreFileOf(TrueColour), Seen(TrueColour), Opaque(0xA0B0C0)},
};

}  // namespace sample_formats
