// SPDX-License-Identifier: MIT
#include "forms/PictureFile.h"

#include <algorithm>

namespace forms {

void ReadUpTo(TPictureFile& file, std::vector<std::uint8_t>& bytes, std::size_t size) {
  std::size_t filled = bytes.size();
  bytes.resize(std::max(size, filled));
  while (filled < bytes.size()) {
    const std::size_t got = file.Read(std::span(bytes).subspan(filled));
    if (got == 0) break;  // the file shrank while we read it
    filled += got;
  }
  bytes.resize(filled);
}

std::vector<std::uint8_t> ReadWhole(TPictureFile& file, std::size_t limit) {
  const std::uint64_t size = file.Size();
  std::vector<std::uint8_t> bytes;
  ReadUpTo(file, bytes, size > limit ? limit + 1 : static_cast<std::size_t>(size));
  return bytes;
}

}  // namespace forms
