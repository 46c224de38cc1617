// SPDX-License-Identifier: MIT
// Encodes a picture as a plain 24-bit bottom-up BMP, byte for byte the same on every run.
#pragma once

#include <QImage>

#include "Bytes.h"

namespace artgen {

Bytes EncodeBmp(const QImage& image);

}  // namespace artgen
