// SPDX-License-Identifier: MIT
// Arbitrary bytes through the picture loader's check and our bitmap decoder,
// weighed against Qt's own BMP reader. Every input must be refused or decoded
// without a crash; a file that both take must give the same picture from
// each, but for the channels of bit fields, which Qt scales by shifting alone
// (five bits of 31 give 248) and drops when wider than eight bits: there the
// top bits must agree. What the loader reads from a file, a few hundred bytes
// a read, must come out as our decoder makes it of the whole file, and what
// it reads for a small control as the top-left corner of that, keyed alike.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "forms/bitmap/BitmapDecoder.h"
#include "forms/bitmap/BitmapLayoutCheck.h"
#include "forms/bitmap/BitmapLoading.h"
#include "forms/bitmap/Picture.h"
#include "tests/support/TrickleFile.h"

namespace {

std::optional<forms::TPicture> ReadWithQt(std::span<const std::uint8_t> file) {
  QBuffer buffer;
  buffer.setData(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  reader.setAutoDetectImageFormat(false);
  const QImage decoded = reader.read();
  if (decoded.isNull()) return std::nullopt;
  const QImage rgb = decoded.convertToFormat(QImage::Format_RGB32);
  forms::TPicture::PixelBuffer pixels;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const forms::TPicture::Pixel*>(rgb.constScanLine(y));
    pixels.insert(pixels.end(), line, line + rgb.width());
  }
  return forms::TPicture(rgb.width(), rgb.height(), std::move(pixels), decoded.depth() == 1);
}

// The picture as the loader reads the file, a few hundred bytes a read, as
// far as `shown` lets it show.
std::optional<forms::TPicture> ReadAsLoaded(std::span<const std::uint8_t> bytes,
                                            forms::Extent shown = forms::WholePicture) {
  try {
    TrickleFile file(bytes);
    return forms::ReadBitmap(file, shown);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  } catch (const forms::BitmapTooLarge&) {
    return std::nullopt;
  }
}

// The top-left corner of `whole` that a control of `shown` shows.
forms::TPicture Corner(const forms::TPicture& whole, forms::Extent shown) {
  const int width = std::min(whole.Width(), shown.width);
  const int height = std::min(whole.Height(), shown.height);
  forms::TPicture::PixelBuffer pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(whole.At(x, y));
  }
  return forms::TPicture(width, height, std::move(pixels), false, whole.TransparentColor());
}

using Pixel = forms::TPicture::Pixel;

// Qt's pixel and ours, the same but for the bits Qt loses of a bit-field
// channel: the top bits of a narrower one, nothing of a wider one.
bool Agree(Pixel qt, Pixel ours, const forms::BitmapLayout& layout) {
  if (layout.bitCount != 16 && layout.bitCount != 32) return qt == ours;
  for (std::size_t channel = 0; channel < 3; ++channel) {
    const int bits = std::popcount(layout.masks[channel]);
    const int at = 16 - 8 * static_cast<int>(channel);
    const Pixel theirs = qt >> at & 0xFF;
    const Pixel mine = ours >> at & 0xFF;
    if (bits == 0 && (theirs != 0 || mine != 0)) return false;
    if (bits > 0 && bits <= 8 && theirs >> (8 - bits) != mine >> (8 - bits)) return false;
  }
  return true;
}

template <typename Same>
void ExpectSame(const char* firstName, const forms::TPicture& first, const char* secondName,
                const forms::TPicture& second, Same same) {
  if (first.Width() != second.Width() || first.Height() != second.Height()) {
    std::fprintf(stderr, "%s and %s differ: %dx%d, %dx%d\n", firstName, secondName, first.Width(),
                 first.Height(), second.Width(), second.Height());
    std::abort();
  }
  for (int y = 0; y < first.Height(); ++y) {
    for (int x = 0; x < first.Width(); ++x) {
      if (!same(first.At(x, y), second.At(x, y))) {
        std::fprintf(stderr, "%s and %s differ first at %d,%d: %08X, %08X\n", firstName, secondName,
                     x, y, first.At(x, y), second.At(x, y));
        std::abort();
      }
    }
  }
  if (!same(first.TransparentColor(), second.TransparentColor())) {
    std::fprintf(stderr, "%s and %s: same pixels, but not the same transparent colour\n", firstName,
                 secondName);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  std::optional<forms::BitmapLayout> layout;
  try {
    layout = forms::CheckBitmapFile(file);
  } catch (const std::runtime_error&) {
  } catch (const forms::BitmapTooLarge&) {
  }
  const std::optional<forms::TPicture> loaded = ReadAsLoaded(file);
  // The loader takes a file exactly when the check passes it whole.
  if (loaded.has_value() != layout.has_value()) std::abort();
  if (!layout) return 0;  // refused, as most inputs are

  const forms::TPicture ours = forms::DecodeBmp(file, *layout);
  ExpectSame("the loader", *loaded, "our decoder", ours, std::equal_to<>());
  constexpr forms::Extent Small{5, 3};
  const std::optional<forms::TPicture> corner = ReadAsLoaded(file, Small);
  if (!corner) std::abort();
  ExpectSame("the loader for a small control", *corner, "our decoder's corner", Corner(ours, Small),
             std::equal_to<>());
  std::optional<forms::TPicture> qt = ReadWithQt(file);
  if (!qt) return 0;  // Qt reads fewer kinds than we do
  ExpectSame("Qt", *qt, "our decoder", ours,
             [&](Pixel theirs, Pixel mine) { return Agree(theirs, mine, *layout); });
  // Qt writes every pixel it decodes opaque: one that is not is memory the
  // decoder never wrote, so the check let through a file short of pixels.
  const auto pixels = qt->Pixels();
  if (!std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) {
        return (pixel & forms::TPicture::Opaque) == forms::TPicture::Opaque;
      })) {
    std::abort();
  }
  qt->MakeTransparent();
  return 0;
}
