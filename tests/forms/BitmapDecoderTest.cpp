// SPDX-License-Identifier: MIT
// Our own bitmap decoder, with no toolkit, which every front end reads
// pictures with: the pixels of each kind, bit-field channels of every width
// scaled to eight bits, and the files it refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/bitmap/BitmapDecoder.h"
#include "tests/support/BitmapTable.h"
#include "tests/support/BitmapWriter.h"

namespace {

using namespace bitmap_table;
using forms::TPicture;
using Pixels = std::vector<TPicture::Pixel>;

// Checks the decoder by building bitmap files in memory and comparing what comes back with
// expected values held in tables. Three parameterized tests share this pattern: whole sample
// pictures with their transparent color, single rows of bit-field pixels, and files that must be
// refused. Each table row becomes a test of its own, named after the row. Pixels are copied into a
// vector first, so that one comparison covers the whole picture.
Pixels PixelsOf(const TPicture& picture) {
  return {picture.Pixels().begin(), picture.Pixels().end()};
}

class BitmapDecoderFormats : public ::testing::TestWithParam<Sample> {};

TEST_P(BitmapDecoderFormats, GiveTheLoadersPixelsAndTransparentColor) {
  const Sample& sample = GetParam();
  const TPicture picture = forms::DecodeBmp(sample.file);
  // The size is asserted before the pixels are compared, because a vector of six pixels would look
  // the same for a picture of 2 by 3. A sample of another size needs a change here.
  ASSERT_EQ(picture.Width(), 3);
  ASSERT_EQ(picture.Height(), 2);
  EXPECT_EQ(PixelsOf(picture), SeenPixels(sample.picture));
  // The key is combined with the opaque bits because the picture reports its transparent color as
  // a full pixel, alpha included.
  EXPECT_EQ(picture.TransparentColor(), TPicture::Opaque | sample.key);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BitmapDecoderFormats, ::testing::ValuesIn(Samples),
                         [](const auto& row) { return std::string(row.param.name); });
// A second instantiation of the same suite needs its own prefix, or its test names would clash
// with those of the first.
INSTANTIATE_TEST_SUITE_P(MoreKinds, BitmapDecoderFormats, ::testing::ValuesIn(MoreSamples),
                         [](const auto& row) { return std::string(row.param.name); });

// One row of bit-field pixels, each channel brought to eight bits: 0 gives
// 0, a channel's largest value 255, a narrower one repeats its bits, a wider
// one keeps its top eight.
struct Scaling {
  const char* name;
  int bitCount;
  std::vector<std::uint32_t> masks;  // none: the default five bits a channel
  std::vector<std::uint32_t> stored;
  Pixels seen;  // worked out by hand
};

// GoogleTest finds this by argument lookup and prints the name in place of the row's raw bytes, so
// it has to stay in the namespace of the type.
void PrintTo(const Scaling& scaling, std::ostream* out) { *out << scaling.name; }

// Pixels are written as alpha, red, green, blue, and masks in the order red, green, blue. In
// TwoThreeOne, 0x10 is red 01, repeated to 01010101 or 0x55, and 0x04 is green 010, repeated to
// 01001001 or 0x49. In TenTenTenTwo, 0x3FC00000 is red 0x3FC, whose top eight bits are 0xFF, while
// a blue of 3 drops to 0. A zero mask gives a channel that stays 0.
const Scaling Scalings[] = {
    {"FiveBitsEach",
     16,
     {},
     {0x7FFF, 0x0000, 0x4210, 0x0421},
     {0xFFFFFFFF, 0xFF000000, 0xFF848484, 0xFF080808}},
    {"FiveSixFive",
     16,
     {0xF800, 0x07E0, 0x001F},
     {0xFFFF, 0x0820, 0xF800, 0x07E0},
     {0xFFFFFFFF, 0xFF080400, 0xFFFF0000, 0xFF00FF00}},
    {"OneBitEach",
     16,
     {0x4, 0x2, 0x1},
     {0x7, 0x4, 0x2, 0x0},
     {0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF000000}},
    {"TwoThreeOne",
     16,
     {0x30, 0x0E, 0x01},
     {0x3F, 0x10, 0x04, 0x01},
     {0xFFFFFFFF, 0xFF550000, 0xFF004900, 0xFF0000FF}},
    {"TenTenTenTwo",
     32,
     {0x3FF00000, 0x000FFC00, 0x000003FF},
     {0xFFFFFFFF, 0x20080200, 0x3FC00000, 0x00000003},
     {0xFFFFFFFF, 0xFF808080, 0xFFFF0000, 0xFF000000}},
    {"ElevenElevenTen",
     32,
     {0xFFE00000, 0x001FFC00, 0x000003FF},
     {0xFFFFFFFF, 0x80100200, 0x00000000, 0xFFE00000},
     {0xFFFFFFFF, 0xFF808080, 0xFF000000, 0xFFFF0000}},
    {"SevenEighteenSeven",
     32,
     {0xFE000000, 0x01FFFF80, 0x0000007F},
     {0xFFFFFFFF, 0x01FE0000, 0x02000000, 0x00000040},
     {0xFFFFFFFF, 0xFF00FF00, 0xFF020000, 0xFF000081}},
    {"SixteenBitChannelsAndNoBlue",
     32,
     {0xFFFF0000, 0x0000FFFF, 0},
     {0x12345678, 0xFFFFFFFF, 0x00FF0000, 0x000000FF},
     {0xFF125600, 0xFFFFFF00, 0xFF000000, 0xFF000000}},
};

class ChannelScaling : public ::testing::TestWithParam<Scaling> {};

TEST_P(ChannelScaling, GivesEightBitsOfEachChannel) {
  const Scaling& c = GetParam();
  const Bitmap bitmap = {.width = static_cast<int>(c.stored.size()),
                         .height = 1,
                         .bitCount = c.bitCount,
                         .masks = c.masks,
                         .values = c.stored};
  EXPECT_EQ(PixelsOf(forms::DecodeBmp(FileOf(bitmap))), c.seen);
}

INSTANTIATE_TEST_SUITE_P(Masks, ChannelScaling, ::testing::ValuesIn(Scalings),
                         [](const auto& row) { return std::string(row.param.name); });

struct Refused {
  const char* name;
  Bytes file;
};

void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.name; }

// Each row spoils one thing in a small picture. Offset 0 holds the signature and offset 26 the low
// byte of the plane count. The last row's red mask covers all 32 bits and so overlaps green and
// blue.
const Refused RefusedFiles[] = {
    {"NotABitmap", Patched(FileOf(TrueColor), 0, {'M', 'B'})},
    {"TruncatedPixels", Cut(FileOf(TrueColor), FileOf(TrueColor).size() - 1)},
    {"TwoColourPlanes", Patched(FileOf(TrueColor), 26, {2})},
    {"HeaderOf44Bytes",
     FileOf(TrueColor, bitmap_writer::PixelArray(TrueColor), bitmap_writer::Rgb, 44)},
    {"MaskOfEveryBit", FileOf(Bitmap{.width = 1,
                                     .height = 1,
                                     .bitCount = 32,
                                     .masks = {0xFFFFFFFF, 0x0000FF00, 0x000000FF},
                                     .values = {1}})},
};

class RefusedBitmaps : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedBitmaps, AreNotValid) {
  try {
    forms::DecodeBmp(GetParam().file);
    // Reached only when nothing was thrown, since a refusal jumps straight to the handler below.
    ADD_FAILURE() << "decoded";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Bitmap image is not valid");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedBitmaps, ::testing::ValuesIn(RefusedFiles),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
