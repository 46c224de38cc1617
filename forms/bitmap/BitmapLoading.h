// SPDX-License-Identifier: MIT
// Loading a picture from an open bitmap file, the one code that reads a
// TPictureFile and the one way every picture is read, built-in ones included.
// The headers come first, checked (forms/bitmap/BitmapLayoutCheck.h) before
// anything large is read or made; then only what the part of the picture
// that shows needs: of uncompressed pixels the rows that show and the
// bottom-left pixel, passing over the rest; run lengths are walked whole, a
// piece at a time. Each load reads its file again: nothing is cached but the
// bytes last read, to tell that a file has not changed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "forms/bitmap/BitmapDecoder.h"
#include "forms/bitmap/Picture.h"
#include "forms/bitmap/PictureFile.h"
#include "forms/bitmap/UninitializedAllocator.h"

namespace forms {

// Reads `file` from its start and makes the part of its picture that shows
// within `shown`, or throws InvalidBitmap(), BitmapTooLarge (or the file's
// own error when a read fails).
TPicture ReadBitmap(TPictureFile& file, Extent shown = WholePicture);

// Reads the pictures one control shows, as ReadBitmap does, and keeps the
// bytes it read last, when they are few: a file that gives the same bytes
// again is not decoded again.
class BitmapReader {
 public:
  // The part of `file`'s picture that shows within `shown`, or nothing when
  // the file gave the bytes it gave last time, for the same extent: the
  // control already shows their picture. A failed read forgets nothing.
  std::optional<TPicture> Read(TPictureFile& file, Extent shown);
  // The control now shows a picture that was not read here.
  void Forget();

 private:
  struct Last {
    Extent shown;
    std::uint64_t size = 0;
    std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>> bytes;
  };
  std::optional<Last> last_;
};

}  // namespace forms
