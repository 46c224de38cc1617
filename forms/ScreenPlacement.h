// SPDX-License-Identifier: MIT
// Where a window's frame goes on a screen: where the form asks, or moved just
// enough to fit the screen's free area, so its title bar and buttons stay in
// reach at any scale.
#pragma once

#include <algorithm>

#include "forms/Geometry.h"

namespace forms {

// The top-left corner for a frame of `frame` size: `wanted` when the whole
// frame fits inside `area`; otherwise moved left and up only as far as needed,
// and never past the area's left or top edge (a frame larger than the area
// overhangs its right or bottom side).
inline Point PlaceOnScreen(Point wanted, Size frame, const Rect& area) {
  return {std::max(area.left, std::min(wanted.x, area.Right() - frame.width)),
          std::max(area.top, std::min(wanted.y, area.Bottom() - frame.height))};
}

}  // namespace forms
