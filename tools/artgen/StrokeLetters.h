// SPDX-License-Identifier: MIT
// A tiny stroke alphabet for the plaques, so their lettering needs no installed font.
#pragma once

#include <QPainterPath>
#include <string_view>

namespace artgen {

// The centre lines of `text` (capitals of VANDREL and PELLORY), with letters 6 units
// tall and the first one starting at the origin. Stroke the path to draw the letters.
QPainterPath LetterStrokes(std::string_view text, qreal unit);

}  // namespace artgen
