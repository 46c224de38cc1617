// SPDX-License-Identifier: MIT
// Built-in bitmaps on Qt: files among Qt's resources, read by the forms
// library's own decoder as every picture is.
#include <QFile>
#include <stdexcept>
#include <string>

#include "forms/BitmapDecoder.h"
#include "forms/qt/QtApplication.h"

namespace forms::qt {

TPicture QtApplication::BuiltInBitmap(std::string_view name) {
  QFile resource(QStringLiteral(":") + QString::fromStdString(BuiltInBitmapPath(name)));
  if (!resource.open(QIODevice::ReadOnly)) {
    throw std::logic_error("built-in bitmap " + std::string(name) + " is missing");
  }
  const QByteArray bytes = resource.readAll();
  return DecodeBmp({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                    static_cast<std::size_t>(bytes.size())});
}

}  // namespace forms::qt
