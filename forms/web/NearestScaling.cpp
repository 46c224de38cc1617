// SPDX-License-Identifier: MIT
#include "forms/web/NearestScaling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace forms::web {

namespace {

// For each device pixel from the first that shows pixel `start`, less one,
// to the last that shows pixel `end - 1`, plus one, the pixel it shows; none
// past the frame's `length` pixels. Returns the first device pixel.
int Sources(int start, int end, int length, double scale, std::vector<int>& sources) {
  const auto toDevice = [scale](int at) { return static_cast<int>(std::ceil(at * scale - 0.5)); };
  const int first = std::max(0, toDevice(start) - 1);
  sources.clear();
  for (int device = first; device <= toDevice(end); ++device) {
    const int source = static_cast<int>(std::floor((device + 0.5) / scale));
    if (source >= length) break;
    sources.push_back(source);
  }
  return first;
}

}  // namespace

Rect ScaleNearest(std::span<const std::uint32_t> frame, Size size, const Rect& area, double scale,
                  std::vector<std::uint32_t>& device) {
  std::vector<int> columns;
  std::vector<int> rows;
  const int left = Sources(area.left, area.Right(), size.width, scale, columns);
  const int top = Sources(area.top, area.Bottom(), size.height, scale, rows);
  const Rect shown{left, top, static_cast<int>(columns.size()), static_cast<int>(rows.size())};
  const auto stride = static_cast<std::size_t>(shown.Right());
  device.resize(stride * rows.size());
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const std::uint32_t* from = frame.data() + static_cast<std::size_t>(rows[y] * size.width);
    std::uint32_t* to = device.data() + y * stride + static_cast<std::size_t>(left);
    for (std::size_t x = 0; x < columns.size(); ++x) to[x] = from[columns[x]];
  }
  return shown;
}

}  // namespace forms::web
