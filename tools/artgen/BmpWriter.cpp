// SPDX-License-Identifier: MIT
// Our own BMP encoder, so the committed bytes never depend on the toolkit's writer.
#include "BmpWriter.h"

namespace artgen {

namespace {
// Builds the BMP in one memory buffer, with every size worked out first because the headers state
// them ahead of the pixels; alpha is dropped.
constexpr std::uint32_t HeaderSize = 14 + 40;
constexpr std::uint32_t PixelsPerMetre = 2835;  // 72 dpi
}  // namespace

Bytes EncodeBmp(const QImage& image) {
  const auto width = static_cast<std::uint32_t>(image.width());
  const auto height = static_cast<std::uint32_t>(image.height());
  // Rows are padded to a multiple of four bytes: a width of 19 needs 57, 57 + 3 = 60, and clearing
  // the low two bits keeps 60.
  const std::uint32_t rowSize = (width * 3 + 3) & ~3u;
  const std::uint32_t pixelBytes = rowSize * height;

  Bytes out;
  out.reserve(HeaderSize + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  PutLe32(out, HeaderSize + pixelBytes);
  PutLe32(out, 0);
  PutLe32(out, HeaderSize);
  PutLe32(out, 40);
  PutLe32(out, width);
  // A positive height declares the rows bottom-up, which is why the loop below starts at the last
  // one.
  PutLe32(out, height);
  PutLe16(out, 1);
  PutLe16(out, 24);
  PutLe32(out, 0);  // BI_RGB
  PutLe32(out, pixelBytes);
  PutLe32(out, PixelsPerMetre);
  PutLe32(out, PixelsPerMetre);
  PutLe32(out, 0);
  PutLe32(out, 0);

  for (int y = image.height() - 1; y >= 0; --y) {
    const std::size_t rowStart = out.size();
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      out.push_back(static_cast<std::uint8_t>(qBlue(pixel)));
      out.push_back(static_cast<std::uint8_t>(qGreen(pixel)));
      out.push_back(static_cast<std::uint8_t>(qRed(pixel)));
    }
    // Fills the row to the length the header promised.
    out.resize(rowStart + rowSize, 0);
  }
  return out;
}

}  // namespace artgen
