// SPDX-License-Identifier: MIT
// The pixels of a plain 24-bit bitmap file (our own art is all of that kind),
// read straight from the format's layout and apart from the codec, so that a
// test can check the codec's pictures against them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct PlainPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, top row first
};

inline PlainPixels ReadPlainPixels(std::span<const std::uint8_t> file) {
  const auto at = [&](std::size_t i, int bytes) {
    std::uint32_t value = 0;
    for (int b = bytes - 1; b >= 0; --b) value = value << 8 | file[i + static_cast<std::size_t>(b)];
    return value;
  };
  const std::size_t pixelsAt = at(10, 4);
  const auto width = static_cast<std::int32_t>(at(18, 4));
  const auto storedHeight = static_cast<std::int32_t>(at(22, 4));
  const int height = storedHeight < 0 ? -storedHeight : storedHeight;
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  PlainPixels plain{width, height, {}};
  for (int y = 0; y < height; ++y) {
    const int stored = storedHeight < 0 ? y : height - 1 - y;
    for (int x = 0; x < width; ++x) {
      plain.pixels.push_back(0xFF000000 | at(pixelsAt + static_cast<std::size_t>(stored) * stride +
                                                 static_cast<std::size_t>(x) * 3,
                                             3));
    }
  }
  return plain;
}
