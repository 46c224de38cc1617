// SPDX-License-Identifier: MIT
// Turns a softly drawn picture into one with a hard see-through key colour, and back.
#pragma once

#include <QImage>

namespace artgen {

// Pixels at least half covered become opaque, blended over EdgeShadow; the rest take `key`.
// An opaque pixel that happens to equal the key is shifted to a neighbouring colour.
QImage FlattenWithKey(const QImage& soft, QRgb key);

// The same, for the icon: a 1-bit clean alpha channel instead of a key colour.
QImage FlattenToBinaryAlpha(const QImage& soft);

// What the program shows: the bottom-left colour made transparent.
QImage WithKeyRemoved(const QImage& keyed);

}  // namespace artgen
