// What a bitmap file must look like before its bytes reach the platform's decoder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace forms {

// Larger files and pictures are refused before anything large is allocated.
inline constexpr std::size_t MaxBitmapFileBytes = 8 * 1024 * 1024;
inline constexpr int MaxBitmapSide = 4096;
inline constexpr std::int64_t MaxBitmapPixels = 4 * 1024 * 1024;

// Throws InvalidBitmap() unless the bytes start like a bitmap file of a kind
// we read, within the limits above, holding all the pixels it declares.
void CheckBitmapFile(std::span<const std::uint8_t> file);

}  // namespace forms
