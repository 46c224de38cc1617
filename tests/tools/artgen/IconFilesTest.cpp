// SPDX-License-Identifier: MIT
// The program icon: three PNG sizes, the launchers' three larger ones and the web page's two,
// with clean 1-bit transparency; the same three as keyed bitmaps for the window, and one .ico
// holding all three in 24-bit colour.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <string>

#include "ArtFileReader.h"

namespace {

class IconPng : public ::testing::TestWithParam<int> {};

TEST_P(IconPng, IsSquareOfItsSizeWithBinaryAlpha) {
  const int size = GetParam();
  const QImage icon(QString::fromStdString(
      SourcePath("app/icons/vandrel-" + std::to_string(size) + ".png").string()));
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.width(), size);
  EXPECT_EQ(icon.height(), size);

  int opaque = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int alpha = qAlpha(icon.pixel(x, y));
      EXPECT_TRUE(alpha == 0 || alpha == 255) << "alpha " << alpha << " at " << x << "," << y;
      opaque += alpha == 255;
    }
  }
  EXPECT_GT(opaque, size * size / 2);
  EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

INSTANTIATE_TEST_SUITE_P(EachSize, IconPng, ::testing::Values(16, 32, 48, 64, 128, 256, 192, 512));

class IconBitmap : public ::testing::TestWithParam<int> {};

// Keyed by its bottom-left colour, as the window shows it.
TEST_P(IconBitmap, ShowsThePngIconOnceKeyed) {
  const std::string name = "app/icons/vandrel-" + std::to_string(GetParam());
  const QImage png(QString::fromStdString(SourcePath(name + ".png").string()));
  const QImage bitmap(QString::fromStdString(SourcePath(name + ".bmp").string()));
  ASSERT_FALSE(png.isNull());
  ASSERT_FALSE(bitmap.isNull());
  ASSERT_EQ(bitmap.size(), png.size());
  const QRgb key = bitmap.pixel(0, bitmap.height() - 1);
  for (int y = 0; y < png.height(); ++y) {
    for (int x = 0; x < png.width(); ++x) {
      const QRgb shown = bitmap.pixel(x, y) == key ? qRgba(0, 0, 0, 0) : bitmap.pixel(x, y);
      const QRgb drawn = qAlpha(png.pixel(x, y)) == 0 ? qRgba(0, 0, 0, 0) : png.pixel(x, y);
      EXPECT_EQ(shown, drawn) << "at " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachSize, IconBitmap, ::testing::Values(16, 32, 48));

// Each image 24-bit colour, bottom-up, with its 1-bit AND mask: where the
// mask is set the screen shows through, elsewhere the PNG's colour shows.
TEST(IconIco, HoldsThe16_32And48PixelImagesIn24BitColorWithAMask) {
  const std::vector<std::uint8_t> bytes = ReadBytes(SourcePath("app/icons/vandrel.ico"));
  ASSERT_GE(bytes.size(), 6u);
  EXPECT_EQ(Le16(bytes, 0), 0u);
  EXPECT_EQ(Le16(bytes, 2), 1u);  // an icon, not a cursor
  ASSERT_EQ(Le16(bytes, 4), 3u);

  std::set<std::uint32_t> sizes;
  for (std::size_t entry = 0; entry < 3; ++entry) {
    const std::size_t at = 6 + entry * 16;
    const std::uint32_t width = bytes.at(at);
    EXPECT_EQ(bytes.at(at + 1), width);
    EXPECT_EQ(Le16(bytes, at + 6), 24u) << "the directory's bit count";
    sizes.insert(width);
    const std::uint32_t length = Le32(bytes, at + 8);
    const std::uint32_t offset = Le32(bytes, at + 12);
    ASSERT_LE(offset + length, bytes.size());
    EXPECT_EQ(Le32(bytes, offset + 4), width);  // the image's own header agrees
    EXPECT_EQ(Le32(bytes, offset + 8), 2 * width) << "colour rows, then mask rows";
    ASSERT_EQ(Le16(bytes, offset + 14), 24u) << "the image's bit count";

    const std::size_t colorRow = (width * 3 + 3) / 4 * 4, maskRow = (width + 31) / 32 * 4;
    ASSERT_EQ(length, 40 + (colorRow + maskRow) * width);
    const QImage png(QString::fromStdString(
        SourcePath("app/icons/vandrel-" + std::to_string(width) + ".png").string()));
    ASSERT_EQ(png.width(), static_cast<int>(width));
    const std::size_t colors = offset + 40, mask = colors + colorRow * width;
    for (std::uint32_t y = 0; y < width; ++y) {
      const std::uint32_t row = width - 1 - y;
      for (std::uint32_t x = 0; x < width; ++x) {
        const bool masked = (bytes.at(mask + row * maskRow + x / 8) & (0x80u >> (x % 8))) != 0;
        const std::size_t pixel = colors + row * colorRow + x * 3;
        const QRgb color = qRgb(bytes.at(pixel + 2), bytes.at(pixel + 1), bytes.at(pixel));
        const QRgb drawn = png.pixel(static_cast<int>(x), static_cast<int>(y));
        if (qAlpha(drawn) == 0) {
          EXPECT_TRUE(masked && color == qRgb(0, 0, 0)) << width << " at " << x << "," << y;
        } else {
          EXPECT_TRUE(!masked && color == (drawn | 0xFF000000u))
              << width << " at " << x << "," << y;
        }
      }
    }
  }
  EXPECT_EQ(sizes, (std::set<std::uint32_t>{16, 32, 48}));
}

}  // namespace
