// SPDX-License-Identifier: MIT
// The key check flood-fills from the border: key pixels it cannot reach sit inside the shape,
// where they are allowed only as windows onto the pictures painted beneath.
#include "ArtFileReader.h"

#include <fstream>
#include <iterator>

// Loads files from the source tree as raw bytes and decodes little-endian fields from them, and
// separately inspects decoded images for see-through pixels. MeasureKey takes the bottom-left
// pixel as the key and splits the key pixels into outside and enclosed ones. CompareSeeThrough
// builds a mask of what is painted beneath and checks the picture against it both ways, using
// MeasureKey's enclosed list for one of them. Both read that corner pixel first, so callers must
// rule out null images beforehand.
std::filesystem::path SourcePath(const std::string& relative) {
  return std::filesystem::path(VANDREL_SOURCE_DIR) / relative;
}

// A file that cannot be opened gives an empty vector rather than an error, so callers check the
// size.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Low byte first: 0x36, 0x00 gives 54. at() throws std::out_of_range when the field runs past the
// end.
std::uint32_t Le16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
}

std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return Le16(bytes, at) | (Le16(bytes, at + 2) << 16);
}

KeyAreas MeasureKey(const QImage& image) {
  const int width = image.width();
  const int height = image.height();
  const QRgb key = image.pixel(0, height - 1);
  const auto isKey = [&](int x, int y) { return image.pixel(x, y) == key; };

  KeyAreas areas;
  std::vector<bool> reached(static_cast<std::size_t>(width * height), false);
  std::vector<std::pair<int, int>> pending;
  const auto reach = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const auto index = static_cast<std::size_t>(y * width + x);
    if (reached[index] || !isKey(x, y)) return;
    // Marked when queued, not when taken out, so a pixel enters pending once and outsidePixels
    // counts it once, even a corner that both border loops offer.
    reached[index] = true;
    pending.emplace_back(x, y);
  };
  for (int x = 0; x < width; ++x) {
    reach(x, 0);
    reach(x, height - 1);
  }
  for (int y = 0; y < height; ++y) {
    reach(0, y);
    reach(width - 1, y);
  }
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    ++areas.outsidePixels;
    reach(x + 1, y);
    reach(x - 1, y);
    reach(x, y + 1);
    reach(x, y - 1);
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!isKey(x, y)) {
        ++areas.opaquePixels;
        continue;
      }
      ++areas.keyPixels;
      if (!reached[static_cast<std::size_t>(y * width + x)]) areas.enclosed.emplace_back(x, y);
    }
  }
  return areas;
}

SeeThrough CompareSeeThrough(const QImage& image, const std::vector<Underlay>& underlays) {
  const int width = image.width();
  const QRect bounds = image.rect();
  std::vector<bool> beneath(static_cast<std::size_t>(width * image.height()), false);
  for (const Underlay& underlay : underlays) {
    const QImage& picture = underlay.picture;
    const QRgb key = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QPoint at = underlay.at + QPoint(x, y);
        // Parts of an underlay that stick out past the picture are skipped; without this the index
        // below would be wrong.
        if (!bounds.contains(at) || (underlay.keyed && picture.pixel(x, y) == key)) continue;
        beneath[static_cast<std::size_t>(at.y() * width + at.x())] = true;
      }
    }
  }

  SeeThrough result;
  // Only enclosed key pixels can be strays; those joined to the border are the surroundings of the
  // shape.
  for (const QPoint at : MeasureKey(image).enclosed) {
    if (!beneath[static_cast<std::size_t>(at.y() * width + at.x())]) result.strays.push_back(at);
  }
  const QRgb key = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < width; ++x) {
      if (beneath[static_cast<std::size_t>(y * width + x)] && image.pixel(x, y) != key)
        result.hidden.emplace_back(x, y);
    }
  }
  return result;
}
