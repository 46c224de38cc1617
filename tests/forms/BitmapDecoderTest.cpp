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

namespace {

using namespace sample_bitmaps;
using forms::TPicture;
using Pixels = std::vector<TPicture::Pixel>;

Pixels PixelsOf(const TPicture& picture) {
  return {picture.Pixels().begin(), picture.Pixels().end()};
}

class BitmapDecoderFormats : public ::testing::TestWithParam<Sample> {};

TEST_P(BitmapDecoderFormats, GiveTheLoadersPixelsAndTransparentColor) {
  const Sample& sample = GetParam();
  const TPicture picture = forms::DecodeBmp(sample.file);
  ASSERT_EQ(picture.Width(), 3);
  ASSERT_EQ(picture.Height(), 2);
  EXPECT_EQ(PixelsOf(picture), SeenPixels(sample.picture));
  EXPECT_EQ(picture.TransparentColor(), TPicture::Opaque | sample.key);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BitmapDecoderFormats, ::testing::ValuesIn(Samples),
                         [](const auto& row) { return std::string(row.param.name); });
INSTANTIATE_TEST_SUITE_P(LinuxKinds, BitmapDecoderFormats, ::testing::ValuesIn(LinuxSamples),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(BitmapDecoder, ShowsNothingOfAChannelWiderThanEightBits) {
  const Bitmap tenBits = {.width = 2,
                          .height = 1,
                          .bitCount = 32,
                          .masks = {0x3FF00000, 0x000FFC00, 0x000003FF},
                          .values = {0xFFFFFF, 0x080200}};
  EXPECT_EQ(PixelsOf(forms::DecodeBmp(FileOf(tenBits))),
            (Pixels{TPicture::Opaque, TPicture::Opaque}));
}

// The 40-byte header grown by four zero bytes, the pixels moved along.
Bytes WithHeaderOf44Bytes(Bytes file) {
  file.insert(file.begin() + 54, 4, 0);
  return Patched(Patched(file, 10, {58}), 14, {44});
}

struct Refused {
  const char* name;
  Bytes file;
};

void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.name; }

const Refused RefusedFiles[] = {
    {"NotABitmap", Patched(FileOf(TrueColor), 0, {'M', 'B'})},
    {"TruncatedPixels", Cut(FileOf(TrueColor), FileOf(TrueColor).size() - 1)},
    {"TwoColourPlanes", Patched(FileOf(TrueColor), 26, {2})},
    {"HeaderOf44Bytes", WithHeaderOf44Bytes(FileOf(TrueColor))},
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
    ADD_FAILURE() << "decoded";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Bitmap image is not valid");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedBitmaps, ::testing::ValuesIn(RefusedFiles),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
