// SPDX-License-Identifier: MIT
#include "forms/bitmap/BitmapLoading.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "forms/bitmap/BitmapBytes.h"
#include "forms/bitmap/BitmapDecoder.h"
#include "forms/bitmap/BitmapLayoutCheck.h"
#include "forms/bitmap/UninitializedAllocator.h"

namespace forms {

namespace {

// A file up to this size is read whole in one call; a larger one a piece of
// this size at a time, after its headers.
constexpr std::size_t ReadPieceBytes = 64 * 1024;

// What a file is read into: every byte is read over before it is used.
using ReadBuffer = std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>>;

// Reads on until `into` is full or the file ends; says how much it read.
std::size_t ReadFully(TPictureFile& file, std::span<std::uint8_t> into) {
  std::size_t filled = 0;
  while (filled < into.size()) {
    const std::size_t got = file.Read(into.subspan(filled));
    if (got == 0) break;  // the file shrank while we read it
    filled += got;
  }
  return filled;
}

// Reads on until `bytes` holds `size` bytes or the file ends.
void ReadUpTo(TPictureFile& file, ReadBuffer& bytes, std::size_t size) {
  const std::size_t filled = bytes.size();
  if (filled >= size) return;
  bytes.resize(size);
  bytes.resize(filled + ReadFully(file, std::span(bytes).subspan(filled)));
}

// The pixels of a plain 24-bit file whose headers passed the check,
// converted as they come: the rows already in `start` (what has been read of
// the file so far, from its first byte) where they lie, the rest a piece at
// a time, so a large file is never held whole beside its picture.
TPicture ReadPlainTrueColor(TPictureFile& file, const BitmapLayout& layout, ReadBuffer start) {
  const auto stride = static_cast<std::size_t>(
      bitmap_bytes::RowStride(static_cast<std::uint64_t>(layout.width), layout.bitCount));
  const auto height = static_cast<std::size_t>(layout.height);
  // The pixels start after any bytes between them and the headers, or within what was read.
  if (start.size() < layout.pixelsAt) {
    ReadUpTo(file, start, layout.pixelsAt);
    if (start.size() != layout.pixelsAt) throw InvalidBitmap();
  }

  // The rows that came whole with the first read are converted where they lie:
  // a file no larger than a piece is then read in one call and copied nowhere.
  PlainTrueColorRows rows(layout);
  const std::span<const std::uint8_t> held = std::span(start).subspan(layout.pixelsAt);
  const std::size_t ready = std::min(held.size() / stride, height);
  rows.Convert(held.first(ready * stride), 0);
  if (ready == height) return std::move(rows).Picture();

  // The rest a piece at a time, after the part of a row the first read left over.
  const std::size_t pieceRows = std::clamp<std::size_t>(ReadPieceBytes / stride, 1, height - ready);
  const std::size_t pieceBytes = pieceRows * stride;
  // Each piece is read over whole before it is converted: no zero fill.
  const std::unique_ptr<std::uint8_t[]> piece(new std::uint8_t[pieceBytes]);
  std::size_t filled = held.size() - ready * stride;
  std::copy_n(held.data() + ready * stride, filled, piece.get());
  for (std::size_t first = ready; first < height; first += pieceRows) {
    const std::size_t wanted = std::min(pieceRows, height - first) * stride;
    if (filled < wanted) {
      filled +=
          ReadFully(file, std::span(piece.get(), pieceBytes).subspan(filled, wanted - filled));
    }
    if (filled < wanted) throw InvalidBitmap();
    rows.Convert(std::span(piece.get(), wanted), first);
    filled = 0;
  }
  return std::move(rows).Picture();
}

}  // namespace

TPicture ReadBitmap(TPictureFile& file) {
  // A file no larger than a piece in one call, a larger one's headers alone:
  // nothing large is read or made before the headers pass.
  ReadBuffer bytes;
  ReadUpTo(
      file, bytes,
      file.Size() <= ReadPieceBytes ? static_cast<std::size_t>(file.Size()) : BitmapHeadersBytes);
  const BitmapLayout layout = CheckBitmapHeader(bytes, file.Size());
  if (layout.PlainTrueColor()) return ReadPlainTrueColor(file, layout, std::move(bytes));
  // The check bounds the size; a file that shrank since is short of what its headers promised.
  const auto size = static_cast<std::size_t>(file.Size());
  ReadUpTo(file, bytes, size);
  if (bytes.size() != size) throw InvalidBitmap();
  CheckRunLengths(bytes, layout);
  return DecodeBmp(bytes, layout);
}

}  // namespace forms
