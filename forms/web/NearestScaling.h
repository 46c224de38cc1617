// SPDX-License-Identifier: MIT
// Scales areas of the page's frame to the canvas's device pixels by nearest
// neighbour, in the program itself: every browser then shows the same pixels,
// where each resamples a scaled drawImage its own way.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "forms/Geometry.h"

namespace forms::web {

// Device pixel d shows pixel floor((d + 0.5) / scale) of the frame, the one
// the page maps a pointer on it to. Writes the device pixels that show
// `area`, and one more on each side (a text's soft edge reaches into them),
// into `device`: the returned rectangle's rows, each from the canvas's first
// column to its right edge, so `Right()` pixels a row.
Rect ScaleNearest(std::span<const std::uint32_t> frame, Size size, const Rect& area, double scale,
                  std::vector<std::uint32_t>& device);

}  // namespace forms::web
