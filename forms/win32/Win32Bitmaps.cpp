// SPDX-License-Identifier: MIT
// Bitmaps on Windows: GDI decodes the DIB in a file's bytes; built-in bitmaps
// are the program's BITMAP resources. Both end as 32-bit top-down pixels.
#include "forms/win32/Win32Bitmaps.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "forms/FileMessages.h"
#include "forms/win32/DibSection.h"
#include "forms/win32/WideText.h"
#include "forms/win32/Win32Application.h"
#include "forms/win32/WinApi.h"

namespace forms::win32 {

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t CoreHeaderSize = 12;

// Where the fields we adjust lie in a BITMAPINFOHEADER and the later headers.
constexpr std::size_t CompressionAt = 16;
constexpr std::size_t SizeImageAt = 20;
constexpr std::size_t ClrUsedAt = 32;

// GDI reads up to 256 colours (or three masks) after the header, whatever the
// file holds; zeros stand in for those the file lacks.
constexpr std::size_t ColorTableRoom = 256 * sizeof(RGBQUAD);
constexpr std::uint32_t MaxColors = 256;

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

void Write32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

TPicture OpaquePicture(int width, int height, std::span<const std::uint32_t> pixels,
                       bool monochrome) {
  // GDI leaves the fourth byte at zero; every decoded pixel is opaque.
  std::vector<TPicture::Pixel> opaque(pixels.size());
  std::transform(pixels.begin(), pixels.end(), opaque.begin(),
                 [](std::uint32_t pixel) { return pixel | TPicture::Opaque; });
  return TPicture(width, height, std::move(opaque), monochrome);
}

// Deletes a GDI object however the decoding ends.
struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

}  // namespace

TPicture DecodeBitmap(std::span<const std::uint8_t> file) {
  // GDI trusts the offsets and sizes in the header: CheckBitmapFile vouched for them.
  const std::size_t pixelsAt = Read32(file, 10);
  std::vector<std::uint8_t> header(file.begin() + FileHeaderSize, file.begin() + pixelsAt);
  header.resize(header.size() + ColorTableRoom);

  int width = 0;
  int height = 0;
  int bitCount = 0;
  if (Read32(header, 0) == CoreHeaderSize) {
    BITMAPCOREHEADER core{};
    std::memcpy(&core, header.data(), sizeof core);
    width = core.bcWidth;
    height = core.bcHeight;
    bitCount = core.bcBitCount;
  } else {
    BITMAPINFOHEADER info{};
    std::memcpy(&info, header.data(), sizeof info);
    width = info.biWidth;
    height = std::abs(info.biHeight);
    bitCount = info.biBitCount;
    Write32(header, ClrUsedAt, std::min<std::uint32_t>(info.biClrUsed, MaxColors));
    // Run-length data ends where the file does, whatever the header says.
    if (const auto compression = Read32(header, CompressionAt);
        compression == BI_RLE8 || compression == BI_RLE4) {
      Write32(header, SizeImageAt, static_cast<std::uint32_t>(file.size() - pixelsAt));
    }
  }

  const DibSection target(width, height);
  const int lines =
      StretchDIBits(target.Dc(), 0, 0, width, height, 0, 0, width, height, file.data() + pixelsAt,
                    reinterpret_cast<const BITMAPINFO*>(header.data()), DIB_RGB_COLORS, SRCCOPY);
  if (lines <= 0) throw InvalidBitmap();  // none drawn, or GDI_ERROR
  GdiFlush();
  return OpaquePicture(width, height, target.Pixels(), bitCount == 1);
}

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
