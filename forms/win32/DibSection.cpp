// SPDX-License-Identifier: MIT
#include "forms/win32/DibSection.h"

#include <stdexcept>

namespace forms::win32 {

// Pairs a 32-bit DIB section with a memory DC of its own, so that GDI drawing and direct pixel
// access reach the same memory. The constructor takes the layout from TopDown32, whose negative
// height puts the top row first, and either acquires everything or throws. The destructor undoes
// this in reverse.
BITMAPINFO TopDown32(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

DibSection::DibSection(int width, int height) : width_(width), height_(height) {
  const BITMAPINFO info = TopDown32(width, height);
  void* bits = nullptr;
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dc_ == nullptr || bitmap_ == nullptr) {
    // A constructor that throws gets no destructor call, so whichever half was made is released
    // here.
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    if (dc_ != nullptr) DeleteDC(dc_);
    throw std::runtime_error("Out of system resources");
  }
  bits_ = static_cast<std::uint32_t*>(bits);
  previous_ = SelectObject(dc_, bitmap_);
}

DibSection::~DibSection() {
  // GDI does not delete a bitmap while a DC has it selected, so the old one goes back first.
  if (previous_ != nullptr) SelectObject(dc_, previous_);
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  if (dc_ != nullptr) DeleteDC(dc_);
}

std::span<std::uint32_t> DibSection::Pixels() const {
  return {bits_, static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)};
}

}  // namespace forms::win32
