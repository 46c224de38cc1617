// SPDX-License-Identifier: MIT
// Bitmaps on Qt: plain 24-bit pixels converted here, the other kinds decoded by
// Qt's own BMP reader; built-in bitmaps from Qt's resources.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <bit>
#include <cassert>
#include <cstring>

#include "forms/BitmapFile.h"
#include "forms/Platform.h"

namespace forms {

namespace {

// Uncompressed 24-bit pixels under the old or the 40-byte header, the kind all
// our pictures are. Qt's reader puts each of them through colour masks and
// scales, and its image must then be copied; these go straight into the picture.
bool PlainTrueColour(const BitmapLayout& layout) {
  return layout.bitCount == 24 && layout.compression == BitmapCompression::Rgb &&
         layout.planes == 1 && (layout.headerSize == 12 || layout.headerSize == 40);
}

TPicture ConvertTrueColour(std::span<const std::uint8_t> file, const BitmapLayout& layout) {
  static_assert(std::endian::native == std::endian::little,
                "pixels are read as little-endian words");
  const auto width = static_cast<std::size_t>(layout.width);
  const auto height = static_cast<std::size_t>(layout.height);
  const std::size_t stride = (width * 3 + 3) / 4 * 4;
  std::vector<TPicture::Pixel> pixels(width * height);
  for (std::size_t row = 0; row < height; ++row) {
    const std::size_t stored = layout.topDown ? row : height - 1 - row;
    const std::uint8_t* in = file.data() + layout.pixelsAt + stored * stride;
    TPicture::Pixel* out = pixels.data() + row * width;
    // Four bytes at a time, the fourth (the next pixel's) overwritten by the
    // opaque alpha; the last pixel of a row alone, as it may end the file.
    for (std::size_t x = 0; x + 1 < width; ++x) {
      std::uint32_t value;
      std::memcpy(&value, in + 3 * x, sizeof value);
      out[x] = TPicture::Opaque | value;
    }
    const std::uint8_t* last = in + 3 * (width - 1);
    out[width - 1] =
        TPicture::Opaque | std::uint32_t{last[2]} << 16 | std::uint32_t{last[1]} << 8 | last[0];
  }
  return TPicture(layout.width, layout.height, std::move(pixels));
}

}  // namespace

TPicture DecodeBitmap(std::span<const std::uint8_t> file) {
  // The check once more, for the header it hands back; built-in bitmaps come
  // here unchecked.
  const BitmapLayout layout = CheckBitmapFile(file);
  if (PlainTrueColour(layout)) return ConvertTrueColour(file, layout);
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()),
                                                   static_cast<qsizetype>(file.size()));
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  // Without detection Qt goes straight to its built-in BMP reader instead of
  // first loading every image format plugin to ask each whether it reads BMP.
  QImageReader reader(&buffer, "BMP");
  reader.setAutoDetectImageFormat(false);
  const QImage decoded = reader.read();
  if (decoded.isNull()) throw InvalidBitmap();
  // RGB32 keeps every alpha byte at 0xFF: opaque premultiplied pixels as they stand.
  const QImage rgb = decoded.convertToFormat(QImage::Format_RGB32);
  // Qt pads no row of 32-bit pixels, so the image is one run of pixels: one
  // copy, with no zero fill before it.
  assert(rgb.bytesPerLine() == rgb.width() * static_cast<int>(sizeof(TPicture::Pixel)));
  const auto* first = reinterpret_cast<const TPicture::Pixel*>(rgb.constBits());
  std::vector<TPicture::Pixel> pixels(first, first + rgb.width() * rgb.height());
  return TPicture(rgb.width(), rgb.height(), std::move(pixels), decoded.depth() == 1);
}

TPicture BuiltInBitmap(std::string_view name) {
  QFile resource(QStringLiteral(":/builtin/%1.bmp")
                     .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
  if (!resource.open(QIODevice::ReadOnly)) {
    throw std::logic_error("built-in bitmap " + std::string(name) + " is missing");
  }
  const QByteArray bytes = resource.readAll();
  return DecodeBitmap({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                       static_cast<std::size_t>(bytes.size())});
}

}  // namespace forms
