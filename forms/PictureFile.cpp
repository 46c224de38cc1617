// SPDX-License-Identifier: MIT
#include "forms/PictureFile.h"

namespace forms {

std::size_t ReadFully(TPictureFile& file, std::span<std::uint8_t> into) {
  std::size_t filled = 0;
  while (filled < into.size()) {
    const std::size_t got = file.Read(into.subspan(filled));
    if (got == 0) break;  // the file shrank while we read it
    filled += got;
  }
  return filled;
}

void ReadUpTo(TPictureFile& file, std::vector<std::uint8_t>& bytes, std::size_t size) {
  const std::size_t filled = bytes.size();
  if (filled >= size) return;
  bytes.resize(size);
  bytes.resize(filled + ReadFully(file, std::span(bytes).subspan(filled)));
}

}  // namespace forms
