#include "forms/BitmapFile.h"

#include "forms/Platform.h"

namespace forms {

namespace {

std::uint32_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t CoreHeaderSize = 12;  // the old OS/2 header with 16-bit sizes
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::size_t LargestHeaderSize = 124;

void Require(bool condition) {
  if (!condition) throw InvalidBitmap();
}

}  // namespace

void CheckBitmapFile(std::span<const std::uint8_t> file) {
  Require(file.size() >= FileHeaderSize + CoreHeaderSize && file[0] == 'B' && file[1] == 'M');
  Require(file.size() <= MaxBitmapFileBytes);
  const std::size_t pixelsAt = Read32(file, 10);
  const std::size_t headerSize = Read32(file, FileHeaderSize);
  const bool core = headerSize == CoreHeaderSize;
  Require(core || (headerSize >= InfoHeaderSize && headerSize <= LargestHeaderSize));
  Require(file.size() >= FileHeaderSize + headerSize);

  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t bitCount = 0;
  std::uint32_t compression = Rgb;
  if (core) {
    width = Read16(file, 18);
    height = Read16(file, 20);
    bitCount = Read16(file, 24);
  } else {
    width = static_cast<std::int32_t>(Read32(file, 18));
    height = static_cast<std::int32_t>(Read32(file, 22));
    bitCount = Read16(file, 28);
    compression = Read32(file, 30);
  }
  const bool topDown = height < 0;
  if (topDown) height = -height;
  Require(width >= 1 && height >= 1 && width <= MaxBitmapSide && height <= MaxBitmapSide);
  Require(width * height <= MaxBitmapPixels);

  switch (compression) {
    case Rgb:
      Require(bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
              bitCount == 32);
      break;
    case BitFields: Require(bitCount == 16 || bitCount == 32); break;
    case Rle8: Require(bitCount == 8 && !topDown); break;
    case Rle4: Require(bitCount == 4 && !topDown); break;
    default: Require(false);
  }
  Require(pixelsAt >= FileHeaderSize + headerSize && pixelsAt <= file.size());
  if (compression == Rgb || compression == BitFields) {
    const std::int64_t stride = (width * bitCount + 31) / 32 * 4;
    Require(static_cast<std::int64_t>(file.size() - pixelsAt) >= stride * height);
  }
}

}  // namespace forms
