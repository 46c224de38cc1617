// SPDX-License-Identifier: MIT
// Built-in bitmaps on Windows: the program's BITMAP resources, read by GDI
// as 32-bit top-down pixels. Picture files are read by the forms library.
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "forms/win32/DibSection.h"
#include "forms/win32/WideText.h"
#include "forms/win32/Win32Application.h"
#include "forms/win32/WinApi.h"

namespace forms::win32 {

namespace {

TPicture OpaquePicture(int width, int height, std::span<const std::uint32_t> pixels,
                       bool monochrome) {
  // GDI leaves the fourth byte at zero; every decoded pixel is opaque.
  TPicture::PixelBuffer opaque(pixels.size());
  std::transform(pixels.begin(), pixels.end(), opaque.begin(),
                 [](std::uint32_t pixel) { return pixel | TPicture::Opaque; });
  return TPicture(width, height, std::move(opaque), monochrome);
}

// Deletes a GDI object however the decoding ends.
struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

}  // namespace

TPicture Win32Application::BuiltInBitmap(std::string_view name) {
  const std::unique_ptr<void, GdiObjectDeleter> bitmap(LoadImageW(
      GetModuleHandleW(nullptr), Widen(name).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (bitmap == nullptr) {
    throw std::logic_error("built-in bitmap " + std::string(name) + " is missing");
  }
  DIBSECTION section{};
  GetObjectW(bitmap.get(), sizeof section, &section);
  const int width = section.dsBm.bmWidth;
  const int height = section.dsBm.bmHeight;

  BITMAPINFO info = TopDown32(width, height);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
  const HDC screen = GetDC(nullptr);
  const int lines = GetDIBits(screen, static_cast<HBITMAP>(bitmap.get()), 0,
                              static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (lines != height)
    throw std::logic_error("built-in bitmap " + std::string(name) + " is unreadable");
  return OpaquePicture(width, height, pixels, section.dsBm.bmBitsPixel == 1);
}

}  // namespace forms::win32
