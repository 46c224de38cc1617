// SPDX-License-Identifier: MIT
// Loading a picture from an open bitmap file, the one code that reads a
// TPictureFile and the one way every picture is read, built-in ones included:
// the headers first, checked (forms/bitmap/BitmapLayoutCheck.h) before
// anything large is read or made; then plain 24-bit pixels converted piece by
// piece as they are read, or any other kind read whole and decoded from the
// checked layout. Each load reads its file again: nothing is cached.
#pragma once

#include "forms/bitmap/Picture.h"
#include "forms/bitmap/PictureFile.h"

namespace forms {

// Reads `file` from its start and makes its picture, or throws InvalidBitmap()
// (or the file's own error when a read fails).
TPicture ReadBitmap(TPictureFile& file);

}  // namespace forms
