// SPDX-License-Identifier: MIT
// A decoded picture: its size and its pixels, independent of any toolkit.
// The codec makes it (forms/bitmap/BitmapLoading.h); it only holds and keys pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "forms/bitmap/UninitializedAllocator.h"

namespace forms {

class TPicture {
 public:
  // Pixels are 0xAARRGGBB with premultiplied alpha, rows top-down.
  using Pixel = std::uint32_t;
  static constexpr Pixel Opaque = 0xFF000000;
  // Made at its full size before the decoder writes every pixel: no zero fill.
  using PixelBuffer = std::vector<Pixel, UninitializedAllocator<Pixel>>;

  TPicture() = default;
  TPicture(int width, int height, PixelBuffer pixels, bool monochrome = false);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }
  std::span<const Pixel> Pixels() const { return pixels_; }
  Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

  // White for a one-bit picture, otherwise the colour of the bottom-left pixel.
  Pixel TransparentColor() const;
  // Makes every pixel of the transparent colour fully transparent.
  void MakeTransparent();
  // Whether MakeTransparent would make this picture equal to `keyed`; this
  // one is left as it is.
  bool EqualOnceTransparent(const TPicture& keyed) const;

  bool operator==(const TPicture&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  bool monochrome_ = false;
  PixelBuffer pixels_;
};

}  // namespace forms
