// Bitmaps on Qt: decoding by Qt's own BMP reader, built-in bitmaps from Qt's resources.
#include <QFile>
#include <QImage>
#include <cstring>

#include "forms/Platform.h"

namespace forms {

TPicture DecodeBitmap(std::span<const std::uint8_t> file) {
  const QImage decoded = QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP");
  if (decoded.isNull()) throw InvalidBitmap();
  // RGB32 keeps every alpha byte at 0xFF: opaque premultiplied pixels as they stand.
  const QImage rgb = decoded.convertToFormat(QImage::Format_RGB32);
  const auto width = static_cast<std::size_t>(rgb.width());
  std::vector<TPicture::Pixel> pixels(width * static_cast<std::size_t>(rgb.height()));
  for (int y = 0; y < rgb.height(); ++y) {
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * width, rgb.constScanLine(y),
                width * sizeof(TPicture::Pixel));
  }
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
