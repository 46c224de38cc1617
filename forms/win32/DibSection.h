// SPDX-License-Identifier: MIT
// A 32-bit top-down DIB section selected into a memory DC of its own: GDI
// draws on it, and its pixels read and write like a TPicture's.
#pragma once

#include <cstdint>
#include <span>

#include "forms/win32/WinApi.h"

namespace forms::win32 {

class DibSection {
 public:
  DibSection(int width, int height);
  DibSection(const DibSection&) = delete;
  DibSection& operator=(const DibSection&) = delete;
  ~DibSection();

  HDC Dc() const { return dc_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // 0xAARRGGBB, rows top-down; call GdiFlush() first when GDI drew since.
  std::span<std::uint32_t> Pixels() const;

 private:
  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

// The header of a 32-bit top-down DIB of that size.
BITMAPINFO TopDown32(int width, int height);

}  // namespace forms::win32
