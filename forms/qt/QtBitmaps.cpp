// SPDX-License-Identifier: MIT
// Built-in bitmaps on Qt: files among Qt's resources, stored uncompressed and
// read where they lie, as a file in memory; and the words for a lack of memory.
#include <QResource>
#include <cerrno>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>

#include "forms/bitmap/MemoryFile.h"
#include "forms/qt/QtApplication.h"

namespace forms::qt {

std::unique_ptr<TPictureFile> QtApplication::OpenBuiltInBitmap(std::string_view name) {
  // The resource's bytes belong to the program: they outlive the QResource.
  const QResource resource(QStringLiteral(":") + QString::fromStdString(BuiltInBitmapPath(name)));
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
    throw std::logic_error("built-in bitmap " + std::string(name) + " is missing");
  }
  return std::make_unique<MemoryFile>(
      std::span(reinterpret_cast<const std::uint8_t*>(resource.data()),
                static_cast<std::size_t>(resource.size())));
}

// As the C library says it ("Cannot allocate memory").
std::string QtApplication::OutOfMemoryText() const { return std::strerror(ENOMEM); }

}  // namespace forms::qt
