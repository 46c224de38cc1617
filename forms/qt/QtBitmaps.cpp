// SPDX-License-Identifier: MIT
// Bitmaps on Qt: decoded by the forms library's own decoder; built-in bitmaps
// from Qt's resources.
#include <QFile>

#include "forms/BitmapDecoder.h"
#include "forms/Platform.h"

namespace forms {

// Qt's reader draws bit fields of other than eight bits too dark, or black:
// every kind is the forms library's own, as on the other front ends.
TPicture DecodeBitmap(std::span<const std::uint8_t> file) { return DecodeBmp(file); }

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
