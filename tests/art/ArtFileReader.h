// Test-side readers for the committed art: raw file bytes, BMP header fields, key areas.
#pragma once

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

std::filesystem::path sourcePath(const std::string& relative);
std::vector<std::uint8_t> readBytes(const std::filesystem::path& file);

std::uint32_t le16(const std::vector<std::uint8_t>& bytes, std::size_t at);
std::uint32_t le32(const std::vector<std::uint8_t>& bytes, std::size_t at);

struct KeyAreas {
  int keyPixels = 0;      // pixels of the bottom-left colour anywhere
  int outsidePixels = 0;  // of those, the ones 4-connected to a key pixel on the border
  int opaquePixels = 0;
};

// Measures where the bottom-left colour occurs in `image`.
KeyAreas measureKey(const QImage& image);
