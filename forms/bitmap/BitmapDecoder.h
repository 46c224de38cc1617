// SPDX-License-Identifier: MIT
// The decoder of Windows bitmap files, bytes in and pixels out, with no
// toolkit behind it and no file: every front end's pictures come through it,
// so all show the same pixels. It reads every file the layout check passes
// (forms/bitmap/BitmapLayoutCheck.h); bit-field channels of any width come
// out in eight bits; colour profiles and alpha are ignored, on every front
// end alike: pictures are drawn opaque. It makes only the part of a picture
// that can show, from its top-left corner, and the loader
// (forms/bitmap/BitmapLoading.h) hands it only the bytes that part needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "forms/bitmap/BitmapLayoutCheck.h"
#include "forms/bitmap/Picture.h"
#include "forms/bitmap/RunLengths.h"

namespace forms {

// As much as a picture can have.
inline constexpr Extent WholePicture{MaxBitmapSide, MaxBitmapSide};

// Decodes the part of a whole bitmap file that shows within `shown`, from the
// layout the check gave: nothing in the headers is read again.
TPicture DecodeBmp(std::span<const std::uint8_t> file, const BitmapLayout& layout,
                   Extent shown = WholePicture);

// Checks a whole bitmap file (CheckBitmapFile), then decodes it; throws
// InvalidBitmap() on refusal, so any bytes may be given.
TPicture DecodeBmp(std::span<const std::uint8_t> file);

// The part of a picture that shows, made as the decoder reads its rows.
class PictureRows {
 public:
  PictureRows(const BitmapLayout& layout, Extent shown);

  // Row `stored` of the file (counted from where the pixels start) as far as
  // it shows, or nothing when it does not show.
  std::span<TPicture::Pixel> Row(std::size_t stored);
  void SetBottomLeft(TPicture::Pixel pixel) { bottomLeft_ = pixel; }
  // Of the part that shows.
  std::size_t Width() const { return static_cast<std::size_t>(width_); }
  TPicture Picture() &&;

 private:
  BitmapLayout layout_;
  int width_;
  int height_;
  TPicture::Pixel bottomLeft_ = 0;
  TPicture::PixelBuffer pixels_;  // every decoder writes each pixel that shows
};

// Uncompressed pixels, whose rows lie each in its place: made from the rows
// that show and the row that holds the bottom-left pixel, read in any order.
class StoredRows {
 public:
  // `start` is the file from its first byte to its palette's end at least.
  StoredRows(std::span<const std::uint8_t> start, const BitmapLayout& layout, Extent shown);

  // The stored rows that show: [FirstShown(), EndShown()).
  std::size_t FirstShown() const { return firstShown_; }
  std::size_t EndShown() const { return endShown_; }
  // The stored row that holds the bottom-left pixel, and the bytes of that
  // pixel at its start.
  std::size_t BottomRow() const;
  std::size_t BottomLeftBytes() const;
  // The bytes at the start of a stored row that hold the pixels that show.
  std::size_t ShownRowBytes() const;

  // Converts whole stored rows from stored row `first` on; rows that do not
  // show are passed over.
  void Convert(std::span<const std::uint8_t> rows, std::size_t first);
  // The bottom-left pixel, from the start of its row.
  void ConvertBottomLeft(std::span<const std::uint8_t> start);
  TPicture Picture() && { return std::move(rows_).Picture(); }

 private:
  BitmapLayout layout_;
  std::size_t stride_;
  std::size_t firstShown_;
  std::size_t endShown_;
  std::vector<TPicture::Pixel> palette_;
  PictureRows rows_;
};

// Run-length pixels, walked in pieces of the stream in order.
class RunLengthRows {
 public:
  // `start` is the file from its first byte to its palette's end at least.
  RunLengthRows(std::span<const std::uint8_t> start, const BitmapLayout& layout, Extent shown);

  // Walks the whole operations at the start of `stream`, the piece after
  // the last, and says how many bytes it walked. Throws InvalidBitmap().
  std::size_t Walk(std::span<const std::uint8_t> stream);
  bool Ended() const { return walk_.ended; }
  // Once the file has ended with `left` bytes not walked.
  TPicture Picture(std::size_t left) &&;

 private:
  BitmapLayout layout_;
  std::vector<TPicture::Pixel> palette_;
  PictureRows rows_;
  run_lengths::Walk walk_;
};

}  // namespace forms
