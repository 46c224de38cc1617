// SPDX-License-Identifier: MIT
// GDI's decoding of bitmap files, for the Win32 front end's DecodePicture.
#pragma once

#include <cstdint>
#include <span>

#include "forms/Picture.h"

namespace forms::win32 {

// Decodes the bytes of a whole bitmap file that passed CheckBitmapFile, or
// throws InvalidBitmap().
TPicture DecodeBitmap(std::span<const std::uint8_t> file);

}  // namespace forms::win32
