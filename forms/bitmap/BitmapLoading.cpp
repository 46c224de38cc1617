// SPDX-License-Identifier: MIT
#include "forms/bitmap/BitmapLoading.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "forms/bitmap/BitmapBytes.h"
#include "forms/bitmap/BitmapLayoutCheck.h"

namespace forms {

namespace {

// A file up to this size is read whole in one call; of a larger one, what
// is read is read a piece of this size at a time, after its headers.
constexpr std::size_t ReadPieceBytes = 64 * 1024;
// The most a reader keeps of what it read last: a portrait's worth, well
// short of the background's.
constexpr std::size_t KeptBytes = 256 * 1024;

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
void ReadUpTo(TPictureFile& file, ReadBuffer& bytes, std::uint64_t size) {
  const std::size_t filled = bytes.size();
  if (filled >= size) return;
  bytes.resize(static_cast<std::size_t>(size));
  bytes.resize(filled + ReadFully(file, std::span(bytes).subspan(filled)));
}

// Reads parts of a file in the order they lie: from what was read of its
// start where they are there, passing over whatever lies between them.
class PartReader {
 public:
  PartReader(TPictureFile& file, const ReadBuffer& start)
      : file_(file), start_(start), position_(start.size()) {}

  // Fills `into` from the file's byte `from` on, at or after the last part's
  // end. Throws InvalidBitmap() when the file has shrunk since it was opened.
  void ReadAt(std::uint64_t from, std::span<std::uint8_t> into) {
    std::size_t filled = 0;
    if (from < start_.size()) {
      filled = std::min(into.size(), start_.size() - static_cast<std::size_t>(from));
      std::copy_n(start_.begin() + static_cast<std::ptrdiff_t>(from), filled, into.begin());
      from += filled;
    }
    if (filled == into.size()) return;
    assert(from >= position_ && "parts in the order they lie");
    if (from > position_) file_.Skip(from - position_);
    const std::size_t got = ReadFully(file_, into.subspan(filled));
    position_ = from + got;
    if (filled + got != into.size()) throw InvalidBitmap();
  }

 private:
  TPictureFile& file_;
  const ReadBuffer& start_;
  std::uint64_t position_;
};

// A run-length file too large to keep, walked a piece at a time.
TPicture WalkRunLengths(TPictureFile& file, const ReadBuffer& start, const BitmapLayout& layout,
                        Extent shown) {
  RunLengthRows rows(start, layout, shown);
  ReadBuffer piece;
  if (start.size() > layout.pixelsAt) {
    piece.assign(start.begin() + static_cast<std::ptrdiff_t>(layout.pixelsAt), start.end());
  } else if (start.size() < layout.pixelsAt) {
    file.Skip(layout.pixelsAt - start.size());
  }
  for (;;) {
    piece.erase(piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(rows.Walk(piece)));
    if (rows.Ended()) break;
    const std::size_t left = piece.size();
    piece.resize(left + ReadPieceBytes);
    const std::size_t got = ReadFully(file, std::span(piece).subspan(left));
    piece.resize(left + got);
    if (got == 0) break;
  }
  return std::move(rows).Picture(piece.size());
}

// Reads what the part of `file`'s picture that shows within `shown` needs
// and makes it, unless unchanged(bytes) says the bytes read are those of the
// picture already shown. `kept` gets the bytes read when they are few enough
// to keep, and is left empty otherwise.
template <class Unchanged>
std::optional<TPicture> Load(TPictureFile& file, Extent shown, ReadBuffer& kept,
                             Unchanged&& unchanged) {
  shown = {std::max(shown.width, 1), std::max(shown.height, 1)};
  const std::uint64_t size = file.Size();
  // A file no larger than a piece in one call, a larger one's headers alone:
  // nothing large is read or made before the headers pass.
  ReadBuffer bytes;
  ReadUpTo(file, bytes, size <= ReadPieceBytes ? size : BitmapHeadersBytes);
  const BitmapLayout layout = CheckBitmapHeader(bytes, size);

  if (size <= ReadPieceBytes || (layout.RunLengths() && size <= KeptBytes)) {
    ReadUpTo(file, bytes, size);
    // The check bounds the size; a file that shrank since is short of what its headers promised.
    if (bytes.size() != size) throw InvalidBitmap();
    std::optional<TPicture> picture;
    if (!unchanged(bytes)) picture = DecodeBmp(bytes, layout, shown);
    kept = std::move(bytes);
    return picture;
  }

  // The palette, then the pixels.
  ReadUpTo(file, bytes, layout.PaletteEnd());
  if (bytes.size() < layout.PaletteEnd()) throw InvalidBitmap();
  if (layout.RunLengths()) return WalkRunLengths(file, bytes, layout, shown);

  StoredRows rows(bytes, layout, shown);
  const auto stride = static_cast<std::size_t>(
      bitmap_bytes::RowStride(static_cast<std::uint64_t>(layout.width), layout.bitCount));
  const std::uint64_t rowsFrom = layout.pixelsAt + std::uint64_t{rows.FirstShown()} * stride;
  const std::size_t rowsBytes = (rows.EndShown() - rows.FirstShown()) * stride;
  const std::size_t bottom = rows.BottomRow();
  const bool bottomShown = bottom >= rows.FirstShown() && bottom < rows.EndShown();
  const std::uint64_t bottomFrom = layout.pixelsAt + std::uint64_t{bottom} * stride;
  const std::size_t bottomBytes = bottomShown ? 0 : rows.BottomLeftBytes();
  PartReader reader(file, bytes);

  if (rowsBytes + bottomBytes <= KeptBytes) {
    // The rows that show are read whole, the fewest calls; of each, only the
    // part that shows tells whether the picture changed.
    ReadBuffer read(rowsBytes + bottomBytes);
    const std::span<std::uint8_t> rowsPart = std::span(read).first(rowsBytes);
    const std::span<std::uint8_t> bottomPart = std::span(read).subspan(rowsBytes);
    if (bottomFrom < rowsFrom) reader.ReadAt(bottomFrom, bottomPart);
    reader.ReadAt(rowsFrom, rowsPart);
    if (bottomFrom > rowsFrom) reader.ReadAt(bottomFrom, bottomPart);
    ReadBuffer seen = std::move(bytes);  // the headers and the palette
    const std::size_t shownBytes = rows.ShownRowBytes();
    std::size_t end = seen.size();
    seen.resize(end + rowsBytes / stride * shownBytes + bottomPart.size());
    for (std::size_t at = 0; at < rowsBytes; at += stride, end += shownBytes) {
      std::copy_n(rowsPart.begin() + static_cast<std::ptrdiff_t>(at), shownBytes,
                  seen.begin() + static_cast<std::ptrdiff_t>(end));
    }
    std::copy(bottomPart.begin(), bottomPart.end(),
              seen.begin() + static_cast<std::ptrdiff_t>(end));
    std::optional<TPicture> picture;
    if (!unchanged(seen)) {
      rows.Convert(rowsPart, rows.FirstShown());
      if (!bottomShown) rows.ConvertBottomLeft(bottomPart);
      picture = std::move(rows).Picture();
    }
    kept = std::move(seen);
    return picture;
  }

  // Many rows show: each piece converted as it is read, so that they are
  // never held whole beside their picture; nothing is kept.
  std::array<std::uint8_t, 4> bottomLeft{};
  const std::span<std::uint8_t> bottomPart = std::span(bottomLeft).first(bottomBytes);
  if (bottomFrom < rowsFrom) reader.ReadAt(bottomFrom, bottomPart);
  const std::size_t count = rows.EndShown() - rows.FirstShown();
  const std::size_t pieceRows = std::clamp<std::size_t>(ReadPieceBytes / stride, 1, count);
  // Each piece is read over whole before it is converted: no zero fill.
  const std::unique_ptr<std::uint8_t[]> piece(new std::uint8_t[pieceRows * stride]);
  for (std::size_t done = 0; done < count; done += pieceRows) {
    const std::span<std::uint8_t> part(piece.get(), std::min(pieceRows, count - done) * stride);
    reader.ReadAt(rowsFrom + std::uint64_t{done} * stride, part);
    rows.Convert(part, rows.FirstShown() + done);
  }
  if (bottomFrom > rowsFrom) reader.ReadAt(bottomFrom, bottomPart);
  if (!bottomShown) rows.ConvertBottomLeft(bottomPart);
  return std::move(rows).Picture();
}

}  // namespace

TPicture ReadBitmap(TPictureFile& file, Extent shown) {
  ReadBuffer kept;
  return *Load(file, shown, kept, [](const ReadBuffer&) { return false; });
}

std::optional<TPicture> BitmapReader::Read(TPictureFile& file, Extent shown) {
  ReadBuffer kept;
  const std::uint64_t size = file.Size();
  std::optional<TPicture> picture = Load(file, shown, kept, [&](const ReadBuffer& bytes) {
    return last_ && last_->shown == shown && last_->size == size &&
           std::equal(bytes.begin(), bytes.end(), last_->bytes.begin(), last_->bytes.end());
  });
  if (kept.empty()) {
    last_.reset();
  } else {
    last_ = Last{shown, size, std::move(kept)};
  }
  return picture;
}

void BitmapReader::Forget() { last_.reset(); }

}  // namespace forms
