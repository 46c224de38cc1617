// SPDX-License-Identifier: MIT
// The window's built-in bitmaps: the pipes that join the plaques, and the two plaques.
#pragma once

#include <QImage>

namespace artgen {

QImage renderHorizontalPipe();
// The left pipe; the right one is its mirror image. Keyed with WhiteKey.
QImage renderLeftPipe();
QImage renderRightPipe();
QImage renderNamePlaque();   // VANDREL
QImage renderMakerPlaque();  // PELLORY

}  // namespace artgen
