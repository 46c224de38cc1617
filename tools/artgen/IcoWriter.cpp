// SPDX-License-Identifier: MIT
// The icon container: a directory, then one bottom-up BGR bitmap plus AND mask per size.
#include "IcoWriter.h"

namespace artgen {

namespace {

// Packs square images into one ICO buffer in the order given. EncodeIco first encodes each image
// with EncodeEntry, because the directory in front must state every entry's length and offset,
// then appends the entries in the same order. Within an entry, one transparency test drives both
// the colour rows and the mask, so the two agree.
constexpr std::uint32_t DirectorySize = 6;
constexpr std::uint32_t EntrySize = 16;
constexpr std::uint16_t BitsPerPixel = 24;

bool Transparent(QRgb pixel) { return qAlpha(pixel) == 0; }

Bytes EncodeEntry(const QImage& image) {
  // The width stands for the height as well, so images must be square.
  const int size = image.width();
  // Both row kinds are padded to four bytes: at 48 px the colours take 144 and the mask 8, since
  // 48 bits need two 32-bit units.
  const int colorRowBytes = (size * 3 + 3) / 4 * 4;
  const int maskRowBytes = ((size + 31) / 32) * 4;
  Bytes out;
  PutLe32(out, 40);
  PutLe32(out, static_cast<std::uint32_t>(size));
  PutLe32(out, static_cast<std::uint32_t>(size * 2));  // colour rows plus mask rows
  PutLe16(out, 1);
  PutLe16(out, BitsPerPixel);
  PutLe32(out, 0);
  PutLe32(out, static_cast<std::uint32_t>((colorRowBytes + maskRowBytes) * size));
  for (int i = 0; i < 4; ++i) PutLe32(out, 0);

  // Masked pixels are black, so that the colour image adds nothing where the mask lets the
  // screen through.
  for (int y = size - 1; y >= 0; --y) {
    Bytes row(static_cast<std::size_t>(colorRowBytes), 0);
    for (int x = 0; x < size; ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (Transparent(pixel)) continue;
      const auto at = static_cast<std::size_t>(x * 3);
      row[at] = static_cast<std::uint8_t>(qBlue(pixel));
      row[at + 1] = static_cast<std::uint8_t>(qGreen(pixel));
      row[at + 2] = static_cast<std::uint8_t>(qRed(pixel));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = size - 1; y >= 0; --y) {
    Bytes row(static_cast<std::size_t>(maskRowBytes), 0);
    for (int x = 0; x < size; ++x) {
      // The leftmost pixel is the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
      if (Transparent(image.pixel(x, y))) row[static_cast<std::size_t>(x / 8)] |= 0x80u >> (x % 8);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

Bytes EncodeIco(const std::vector<QImage>& images) {
  Bytes out;
  PutLe16(out, 0);
  PutLe16(out, 1);  // icon, not cursor
  PutLe16(out, static_cast<std::uint32_t>(images.size()));

  std::vector<Bytes> entries;
  for (const QImage& image : images) entries.push_back(EncodeEntry(image));

  // Data starts right after the directory: three images give 6 + 16 * 3 = 54.
  auto offset = static_cast<std::uint32_t>(DirectorySize + EntrySize * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    // The size field is one byte, and the format reads 0 as 256, which the remainder yields; 48
    // stays 48.
    const auto size = static_cast<std::uint8_t>(images[i].width() % 256);
    out.insert(out.end(), {size, size, 0, 0});
    PutLe16(out, 1);
    PutLe16(out, BitsPerPixel);
    PutLe32(out, static_cast<std::uint32_t>(entries[i].size()));
    PutLe32(out, offset);
    offset += static_cast<std::uint32_t>(entries[i].size());
  }
  for (const Bytes& entry : entries) out.insert(out.end(), entry.begin(), entry.end());
  return out;
}

}  // namespace artgen
