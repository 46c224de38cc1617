// SPDX-License-Identifier: MIT
// Bitmaps on Qt: plain 24-bit pixels decoded by the forms library's own
// decoder, the other kinds by Qt's BMP reader; built-in bitmaps from Qt's resources.
#include "forms/qt/QtBitmaps.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cassert>
#include <stdexcept>
#include <string>

#include "forms/BitmapDecoder.h"
#include "forms/BitmapFile.h"
#include "forms/qt/QtApplication.h"

namespace forms::qt {

TPicture ReadWithQt(std::span<const std::uint8_t> file) {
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

TPicture DecodeBitmap(std::span<const std::uint8_t> file) {
  // The check once more, for the header it hands back; built-in bitmaps come
  // here unchecked. Qt's reader puts plain pixels through colour masks and
  // scales, and its image must then be copied; ours writes the picture directly.
  const BitmapLayout layout = CheckBitmapFile(file);
  return PlainTrueColor(layout) ? DecodeBmp(file) : qt::ReadWithQt(file);
}

TPicture QtApplication::BuiltInBitmap(std::string_view name) {
  QFile resource(QStringLiteral(":") + QString::fromStdString(BuiltInBitmapPath(name)));
  if (!resource.open(QIODevice::ReadOnly)) {
    throw std::logic_error("built-in bitmap " + std::string(name) + " is missing");
  }
  const QByteArray bytes = resource.readAll();
  return DecodeBitmap({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                       static_cast<std::size_t>(bytes.size())});
}

}  // namespace forms::qt
