// SPDX-License-Identifier: MIT
#include "forms/Picture.h"

#include <cassert>

namespace forms {

TPicture::TPicture(int width, int height, std::vector<Pixel> pixels, bool monochrome)
    : width_(width), height_(height), monochrome_(monochrome), pixels_(std::move(pixels)) {
  assert(width > 0 && height > 0 && "a picture has at least one pixel");
  assert(pixels_.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) &&
         "pixel count must match the size");
}

TPicture::Pixel TPicture::TransparentColor() const {
  if (monochrome_) return 0xFFFFFFFF;
  return At(0, height_ - 1);
}

void TPicture::MakeTransparent() {
  if (Empty()) return;
  const Pixel key = TransparentColor();
  // A select with no branch, unlike std::replace: compilers make vector code of it.
  for (Pixel& pixel : pixels_) pixel = pixel == key ? Pixel{0} : pixel;
}

}  // namespace forms
