// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "forms/bitmap/Picture.h"

namespace {

using forms::TPicture;
using Pixels = std::vector<TPicture::Pixel>;

// Builds small pictures from literal pixels, makes them transparent in place and compares every
// pixel. The table covers both ways of choosing the key: the bottom-left pixel, or white for a
// one-bit picture.
constexpr TPicture::Pixel Red = 0xFFFF0000;
constexpr TPicture::Pixel White = 0xFFFFFFFF;
constexpr TPicture::Pixel Key = 0xFFFF00FF;
// Zero in all four channels, so a cleared pixel keeps nothing of its old color.
constexpr TPicture::Pixel Clear = 0;

struct KeyCase {
  const char* name;
  Pixels pixels;  // 3 x 2, top row first
  bool monochrome;
  Pixels keyed;
};

// clang-format off
const KeyCase KeyCases[] = {
  {"TheBottomLeftColourIsLeftOut", {Key, Red, Key,   Key, White, Red}, false, {Clear, Red, Clear, Clear, White, Red}},
  {"AOneBitPictureLeavesOutWhite", {Red, White, Red, Red, White, Red}, true,  {Red, Clear, Red,   Red, Clear, Red}},
  {"AUniformPictureVanishes",      {Red, Red, Red,   Red, Red, Red},   false, {Clear, Clear, Clear, Clear, Clear, Clear}},
};
// clang-format on

class KeyedTransparencyTest : public ::testing::TestWithParam<KeyCase> {};

// With three pixels a row and the top row first, the bottom-left pixel is at index 3. In the first
// case it is Key, so indexes 0, 2 and 3 are cleared. In the one-bit case it is Red, yet the white
// pixels at 1 and 4 are cleared.
TEST_P(KeyedTransparencyTest, MakeTransparentClearsExactlyTheKeyColor) {
  const Pixels& pixels = GetParam().pixels;
  TPicture picture(3, 2, {pixels.begin(), pixels.end()}, GetParam().monochrome);
  picture.MakeTransparent();
  EXPECT_EQ(Pixels(picture.Pixels().begin(), picture.Pixels().end()), GetParam().keyed);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyedTransparencyTest, ::testing::ValuesIn(KeyCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
