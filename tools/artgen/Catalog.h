// SPDX-License-Identifier: MIT
// Every file the generator makes, and writing them under an output root.
#pragma once

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

struct NamedBitmap {
  std::string path;  // relative to the output root
  QImage image;
};

// The 31 run-time pictures under graph/, then the five built-ins under window/builtin/.
std::vector<NamedBitmap> AllBitmaps();

// Writes the bitmaps and the icons (PNGs and the .ico); false when a file cannot be written.
bool WriteArtwork(const std::filesystem::path& root);

}  // namespace artgen
