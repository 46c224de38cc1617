// SPDX-License-Identifier: MIT
// The window's built-in bitmaps: the pipes that join the plaques, and the two plaques.
#pragma once

#include <QImage>

namespace artgen {

QImage RenderHorizontalPipe();
// The left pipe; the right one is its mirror image. Keyed with WhiteKey.
QImage RenderLeftPipe();
QImage RenderRightPipe();
QImage RenderNamePlaque();   // VANDREL
QImage RenderMakerPlaque();  // PELLORY

}  // namespace artgen
