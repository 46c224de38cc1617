// SPDX-License-Identifier: MIT
// Packs several square pictures into one Windows icon file.
#pragma once

#include <QImage>
#include <vector>

#include "Bytes.h"

namespace artgen {

// Each image becomes a 24-bit DIB entry with a 1-bit AND mask: alpha 0 is
// transparent, any other alpha opaque (the pictures have no partial transparency).
Bytes EncodeIco(const std::vector<QImage>& images);

}  // namespace artgen
