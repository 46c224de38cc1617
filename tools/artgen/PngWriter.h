// SPDX-License-Identifier: MIT
// Encodes a picture as an RGBA PNG with stored (uncompressed) deflate blocks,
// so the bytes do not depend on any compression library's version.
#pragma once

#include <QImage>

#include "Bytes.h"

namespace artgen {

Bytes EncodePng(const QImage& image);

}  // namespace artgen
