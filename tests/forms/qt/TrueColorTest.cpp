// SPDX-License-Identifier: MIT
// Plain 24-bit bitmaps, which the forms library converts itself, come out as
// Qt's own BMP reader reads them: every padding of a row, both row orders and
// both headers, down to a last pixel that ends the file.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <string>
#include <vector>

#include "forms/bitmap/BitmapDecoder.h"
#include "tests/support/BitmapWriter.h"

namespace {

using bitmap_writer::Bitmap;
using bitmap_writer::Bytes;
using Pixels = std::vector<forms::TPicture::Pixel>;

QImage ReadByQt(const Bytes& file) {
  QBuffer buffer;
  buffer.setData(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

Pixels PixelsOf(const QImage& image) {
  Pixels pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) pixels.push_back(image.pixel(x, y));
  }
  return pixels;
}

TEST(TrueColor, DecodesAsQtsOwnReader) {
  for (int width = 1; width <= 5; ++width) {
    for (const bool topDown : {false, true}) {
      for (const bool coreHeader : {false, true}) {
        if (coreHeader && topDown) continue;  // the old header has no top-down rows
        Bitmap bitmap{.width = width, .height = 2, .bitCount = 24, .topDown = topDown};
        for (int i = 0; i < width * 2; ++i) {
          bitmap.values.push_back(0x10305070u + static_cast<std::uint32_t>(i) * 0x0B0D11u);
        }
        const Bytes file =
            coreHeader ? bitmap_writer::CoreFileOf(bitmap) : bitmap_writer::FileOf(bitmap);
        SCOPED_TRACE("width " + std::to_string(width) + (topDown ? ", top-down" : "") +
                     (coreHeader ? ", old header" : ""));
        const QImage expected = ReadByQt(file);
        ASSERT_FALSE(expected.isNull());
        // A copy of the exact size, so that a read past the end is out of bounds.
        const Bytes exact(file);
        const forms::TPicture picture = forms::DecodeBmp(exact);
        EXPECT_EQ(picture.Width(), expected.width());
        EXPECT_EQ(picture.Height(), expected.height());
        EXPECT_EQ(Pixels(picture.Pixels().begin(), picture.Pixels().end()), PixelsOf(expected));
      }
    }
  }
}

}  // namespace
