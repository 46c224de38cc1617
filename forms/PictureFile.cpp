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

}  // namespace forms
