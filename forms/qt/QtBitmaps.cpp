// Bitmaps on Qt: plain 24-bit pixels converted directly, the other kinds decoded
// by Qt's own BMP reader; built-in bitmaps from Qt's resources.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <bit>
#include <cassert>
#include <cstring>
#include <optional>

#include "forms/BitmapFile.h"
#include "forms/Platform.h"

namespace forms {

namespace {

std::uint32_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

// Uncompressed 24-bit pixels, the kind all our pictures are, go straight into
// the picture in one pass; Qt's reader puts each pixel through colour masks
// and scales, and its image must then be copied. Only the two headers whose
// reading leaves no doubt are taken; empty for any other file, which Qt's
// reader then decodes or refuses as before.
std::optional<TPicture> DecodeTrueColour(std::span<const std::uint8_t> file) {
  static_assert(std::endian::native == std::endian::little,
                "pixels are read as little-endian words");
  constexpr std::size_t FileHeaderSize = 14;
  constexpr std::size_t CoreHeaderSize = 12;  // the old header with 16-bit sizes
  constexpr std::size_t InfoHeaderSize = 40;
  if (file.size() < FileHeaderSize + CoreHeaderSize) return std::nullopt;
  const std::size_t headerSize = Read32(file, FileHeaderSize);
  const bool core = headerSize == CoreHeaderSize;
  if (!core && (headerSize != InfoHeaderSize || file.size() < FileHeaderSize + InfoHeaderSize)) {
    return std::nullopt;
  }
  // The newer header's sizes are signed: a negative height means top-down rows.
  const std::int64_t width = core ? std::int64_t{Read16(file, 18)}
                                  : std::int64_t{static_cast<std::int32_t>(Read32(file, 18))};
  std::int64_t height = core ? std::int64_t{Read16(file, 20)}
                             : std::int64_t{static_cast<std::int32_t>(Read32(file, 22))};
  const std::uint32_t planes = Read16(file, core ? 22 : 26);
  const std::uint32_t bitCount = Read16(file, core ? 24 : 28);
  const std::uint32_t compression = core ? 0 : Read32(file, 30);
  if (planes != 1 || bitCount != 24 || compression != 0) return std::nullopt;
  const bool topDown = height < 0;
  if (topDown) height = -height;
  const std::size_t pixelsAt = Read32(file, 10);
  const std::int64_t stride = (width * 3 + 3) / 4 * 4;
  if (width < 1 || height < 1 || width > MaxBitmapSide || height > MaxBitmapSide ||
      pixelsAt < FileHeaderSize + headerSize || pixelsAt > file.size() ||
      static_cast<std::int64_t>(file.size() - pixelsAt) < stride * height) {
    return std::nullopt;
  }

  std::vector<TPicture::Pixel> pixels(static_cast<std::size_t>(width * height));
  for (std::int64_t row = 0; row < height; ++row) {
    const std::int64_t stored = topDown ? row : height - 1 - row;
    const std::uint8_t* in = file.data() + pixelsAt + static_cast<std::size_t>(stored * stride);
    TPicture::Pixel* out = pixels.data() + row * width;
    // Four bytes at a time, the fourth (the next pixel's) overwritten by the
    // opaque alpha; the last pixel of a row alone, as it may end the file.
    for (std::int64_t x = 0; x + 1 < width; ++x) {
      std::uint32_t value;
      std::memcpy(&value, in + 3 * x, sizeof value);
      out[x] = TPicture::Opaque | value;
    }
    const std::uint8_t* last = in + 3 * (width - 1);
    out[width - 1] =
        TPicture::Opaque | std::uint32_t{last[2]} << 16 | std::uint32_t{last[1]} << 8 | last[0];
  }
  return TPicture(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

}  // namespace

TPicture DecodeBitmap(std::span<const std::uint8_t> file) {
  if (std::optional<TPicture> picture = DecodeTrueColour(file)) return std::move(*picture);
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
