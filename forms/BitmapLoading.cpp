// SPDX-License-Identifier: MIT
#include "forms/BitmapLoading.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "forms/BitmapDecoder.h"
#include "forms/BitmapLayoutCheck.h"
#include "forms/FileMessages.h"

namespace forms {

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
