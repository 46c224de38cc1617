// SPDX-License-Identifier: MIT
// Test-side readers for the committed art: raw file bytes, BMP header fields, key areas.
#pragma once

#include <QImage>
#include <QPoint>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

std::filesystem::path SourcePath(const std::string& relative);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);

std::uint32_t Le16(const std::vector<std::uint8_t>& bytes, std::size_t at);
std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t at);

struct KeyAreas {
  int keyPixels = 0;      // pixels of the bottom-left colour anywhere
  int outsidePixels = 0;  // of those, the ones 4-connected to a key pixel on the border
  int opaquePixels = 0;
  std::vector<QPoint> enclosed;  // the key pixels that are not outside
};

// Measures where the bottom-left colour occurs in `image`.
KeyAreas MeasureKey(const QImage& image);

// A picture painted beneath a keyed one, at `at` in the keyed one's coordinates. If `keyed`,
// its own bottom-left colour is see-through; otherwise it is drawn whole.
struct Underlay {
  QImage picture;
  bool keyed = false;
  QPoint at;
};

struct SeeThrough {
  std::vector<QPoint> strays;  // enclosed key pixels over no opaque underlay pixel
  std::vector<QPoint> hidden;  // opaque underlay pixels that the picture covers
};

// Where a keyed picture may be see-through inside its shape: exactly over the opaque pixels
// of the pictures beneath it, so that those show and nothing else does.
SeeThrough CompareSeeThrough(const QImage& image, const std::vector<Underlay>& underlays);
