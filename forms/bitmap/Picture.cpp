// SPDX-License-Identifier: MIT
#include "forms/bitmap/Picture.h"

#include <cassert>
#include <cstddef>

namespace forms {

TPicture::TPicture(int width, int height, PixelBuffer pixels, bool monochrome, Pixel bottomLeft)
    : width_(width),
      height_(height),
      monochrome_(monochrome),
      bottomLeft_(bottomLeft),
      pixels_(std::move(pixels)) {
  assert(width > 0 && height > 0 && "a picture has at least one pixel");
  assert(pixels_.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) &&
         "pixel count must match the size");
}

TPicture::TPicture(int width, int height, PixelBuffer pixels, bool monochrome)
    : TPicture(width, height, std::move(pixels), monochrome, Pixel{0}) {
  bottomLeft_ = At(0, height_ - 1);
}

TPicture::Pixel TPicture::TransparentColor() const {
  if (monochrome_) return 0xFFFFFFFF;
  return bottomLeft_;
}

void TPicture::MakeTransparent() {
  if (Empty()) return;
  const Pixel key = TransparentColor();
  // A select with no branch, unlike std::replace: compilers make vector code of it.
  for (Pixel& pixel : pixels_) pixel = pixel == key ? Pixel{0} : pixel;
}

bool TPicture::EqualOnceTransparent(const TPicture& keyed) const {
  if (width_ != keyed.width_ || height_ != keyed.height_ || monochrome_ != keyed.monochrome_) {
    return false;
  }
  if (Empty()) return true;
  const Pixel key = TransparentColor();
  const auto width = static_cast<std::size_t>(width_);
  // Row by row: a changed picture mostly differs early, and within a row no
  // branch is taken.
  for (std::size_t row = 0; row < pixels_.size(); row += width) {
    Pixel differ = 0;
    for (std::size_t i = row; i < row + width; ++i) {
      const Pixel pixel = pixels_[i];
      differ |= (pixel == key ? Pixel{0} : pixel) ^ keyed.pixels_[i];
    }
    if (differ != 0) return false;
  }
  return true;
}

}  // namespace forms
