// SPDX-License-Identifier: MIT
// A decoded picture: its size and its pixels, independent of any toolkit.
// The codec makes it (forms/bitmap/BitmapLoading.h); it only holds and keys pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "forms/bitmap/UninitializedAllocator.h"

namespace forms {

// How much of a picture can show, from its top-left corner: a control shows
// no more than its own size.
struct Extent {
  int width = 0;
  int height = 0;

  bool operator==(const Extent&) const = default;
};

class TPicture {
 public:
  // Pixels are 0xAARRGGBB with premultiplied alpha, rows top-down.
  using Pixel = std::uint32_t;
  static constexpr Pixel Opaque = 0xFF000000;
  // Made at its full size before the decoder writes every pixel: no zero fill.
  using PixelBuffer = std::vector<Pixel, UninitializedAllocator<Pixel>>;

  TPicture() = default;
  TPicture(int width, int height, PixelBuffer pixels, bool monochrome = false);
  // Part of a larger picture, whose bottom-left pixel, the transparent
  // colour, may lie outside the part.
  TPicture(int width, int height, PixelBuffer pixels, bool monochrome, Pixel bottomLeft);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }
  std::span<const Pixel> Pixels() const { return pixels_; }
  Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

  // White for a one-bit picture, otherwise the colour of the bottom-left pixel
  // (of the whole picture, when this is a part of it).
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
  Pixel bottomLeft_ = 0;
  PixelBuffer pixels_;
};

}  // namespace forms
