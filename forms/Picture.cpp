#include "forms/Picture.h"

#include <algorithm>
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
  std::replace(pixels_.begin(), pixels_.end(), key, Pixel{0});
}

}  // namespace forms
