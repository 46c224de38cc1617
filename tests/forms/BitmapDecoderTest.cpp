// SPDX-License-Identifier: MIT
// Our own bitmap decoder, with no toolkit: every kind of bitmap the loader
// reads comes out with the same pixels as through the Linux build, and what
// that build refuses is refused here too.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "forms/BitmapDecoder.h"
#include "tests/support/BitmapWriter.h"
#include "tests/support/SampleBitmaps.h"
#include "tests/support/SampleFormats.h"

namespace {

using namespace sample_formats;

class BitmapDecoderFormats : public ::testing::TestWithParam<Format> {};

TEST_P(BitmapDecoderFormats, GiveTheLoadersPixelsAndTransparentColour) {
  const Format& format = GetParam();
  const TPicture picture = forms::DecodeBmp(format.file);
  ASSERT_EQ(picture.Width(), 3);
  ASSERT_EQ(picture.Height(), 2);
  const auto pixels = picture.Pixels();
  EXPECT_EQ(Pixels(pixels.begin(), pixels.end()), format.pixels);
  EXPECT_EQ(picture.TransparentColor(), format.key);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BitmapDecoderFormats, ::testing::ValuesIn(Formats),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(BitmapDecoder, ShowsNothingOfAChannelWiderThanEightBits) {
  const Bitmap tenBits = {.width = 2,
                          .height = 1,
                          .bitCount = 32,
                          .values = {0x3FFFFFFF, 0x20080200},
                          .masks = {0x3FF00000, 0x000FFC00, 0x000003FF}};
  const TPicture picture = forms::DecodeBmp(FileOf(tenBits));
  const auto pixels = picture.Pixels();
  EXPECT_EQ(Pixels(pixels.begin(), pixels.end()), (Pixels{Opaque(0), Opaque(0)}));
}

struct Refused {
  const char* name;
  Bytes file;
};

void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.name; }

const Refused RefusedFiles[] = {
    {"NotABitmap", Patched(FileOf(TrueColour), 0, {'M', 'B'})},
    {"TruncatedPixels", Cut(FileOf(TrueColour), FileOf(TrueColour).size() - 1)},
    {"TwoColourPlanes", Patched(FileOf(TrueColour), 26, {2})},
    {"HeaderOf44Bytes", Patched(FileOf(TrueColour), 14, {44})},
    {"MaskOfEveryBit", FileOf(Bitmap{.width = 1,
                                     .height = 1,
                                     .bitCount = 32,
                                     .values = {1},
                                     .masks = {0xFFFFFFFF, 0x0000FF00, 0x000000FF}})},
};

class RefusedBitmaps : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedBitmaps, AreNotValid) {
  try {
    forms::DecodeBmp(GetParam().file);
    ADD_FAILURE() << "decoded";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Bitmap image is not valid");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedBitmaps, ::testing::ValuesIn(RefusedFiles),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
