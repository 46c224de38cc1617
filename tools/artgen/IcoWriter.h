// SPDX-License-Identifier: MIT
// Packs several square pictures into one Windows icon file.
#pragma once

#include <QImage>
#include <vector>

#include "Bytes.h"

namespace artgen {

// Each image becomes a 32-bit DIB entry with its AND mask taken from the alpha channel.
Bytes EncodeIco(const std::vector<QImage>& images);

}  // namespace artgen
