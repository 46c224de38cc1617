// SPDX-License-Identifier: MIT
// A minimal PNG encoder: colour type 6, no filtering, stored deflate blocks.
#include "PngWriter.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace artgen {

namespace {

// Builds a whole PNG in memory from a QImage. EncodePng gathers the header and the raw rows,
// StoredZlib wraps the rows as a zlib stream, and PutChunk frames each part with its length and
// CRC. Two checksums are involved: Adler-32 over the raw rows inside the stream, and CRC-32 over
// each chunk, which uses this table.
constexpr std::array<std::uint32_t, 256> CrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // For n = 128, seven steps only shift the bit down to 1, and the eighth yields 0xEDB88320.
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = CrcTable[(c ^ data[i]) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const Bytes& data) {
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t byte : data) {
    // Reducing at each byte keeps both sums below 65521, so they fit the two 16-bit halves of the
    // result.
    a = (a + byte) % 65521u;
    b = (b + a) % 65521u;
  }
  return (b << 16) | a;
}

void PutChunk(Bytes& out, std::string_view type, const Bytes& data) {
  PutBe32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeStart = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  // The CRC covers the type and the data but not the length, hence the start taken after the
  // length was written.
  PutBe32(out, Crc32(out.data() + typeStart, out.size() - typeStart));
}

Bytes StoredZlib(const Bytes& raw) {
  constexpr std::size_t MaxBlock = 65535;
  Bytes out{0x78, 0x01};
  std::size_t offset = 0;
  // A block holds at most 65535 bytes, so 70000 bytes become blocks of 65535 and 4465. The body
  // runs once even for empty input, because the stream needs a final block.
  do {
    const std::size_t length = std::min(MaxBlock, raw.size() - offset);
    const bool last = offset + length == raw.size();
    out.push_back(last ? 1 : 0);
    PutLe16(out, static_cast<std::uint32_t>(length));
    // A stored block repeats its length as a one's complement, which decoders check.
    PutLe16(out, static_cast<std::uint32_t>(~length & 0xFFFFu));
    const auto begin = raw.begin() + static_cast<std::ptrdiff_t>(offset);
    out.insert(out.end(), begin, begin + static_cast<std::ptrdiff_t>(length));
    offset += length;
  } while (offset < raw.size());
  PutBe32(out, Adler32(raw));
  return out;
}

}  // namespace

Bytes EncodePng(const QImage& image) {
  Bytes header;
  PutBe32(header, static_cast<std::uint32_t>(image.width()));
  PutBe32(header, static_cast<std::uint32_t>(image.height()));
  // Bit depth 8, colour type 6 (RGBA), then default compression, default filtering and no
  // interlacing.
  header.insert(header.end(), {8, 6, 0, 0, 0});

  Bytes raw;
  for (int y = 0; y < image.height(); ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      raw.insert(
          raw.end(),
          {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
           static_cast<std::uint8_t>(qBlue(pixel)), static_cast<std::uint8_t>(qAlpha(pixel))});
    }
  }

  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", StoredZlib(raw));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace artgen
