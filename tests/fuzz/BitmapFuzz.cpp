// SPDX-License-Identifier: MIT
// Arbitrary bytes through the picture loader's check and both bitmap decoders:
// Qt's reader, and our own, which the browser uses and the Linux build for
// plain 24-bit pictures. Every input must be refused or decoded without a
// crash, whatever Qt decodes must come out opaque and survive keying out its
// transparent colour, and a file that both decoders take must give the same
// picture from each.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <stdexcept>

#include "forms/BitmapDecoder.h"
#include "forms/BitmapFile.h"
#include "forms/Picture.h"
#include "forms/Platform.h"
#include "forms/qt/QtBitmaps.h"

namespace {

template <typename Decode>
std::optional<forms::TPicture> Decoded(std::span<const std::uint8_t> file, Decode decode) {
  try {
    forms::CheckBitmapFile(file);
    return decode(file);
  } catch (const std::runtime_error&) {
    return std::nullopt;  // refused, as most inputs are
  }
}

void Differ(const forms::TPicture& qt, const forms::TPicture& ours) {
  std::fprintf(stderr, "the decoders differ: Qt %dx%d, ours %dx%d\n", qt.Width(), qt.Height(),
               ours.Width(), ours.Height());
  if (qt.Width() == ours.Width() && qt.Height() == ours.Height()) {
    for (int y = 0; y < qt.Height(); ++y) {
      for (int x = 0; x < qt.Width(); ++x) {
        if (qt.At(x, y) != ours.At(x, y)) {
          std::fprintf(stderr, "first at %d,%d: Qt %08X, ours %08X\n", x, y, qt.At(x, y),
                       ours.At(x, y));
          std::abort();
        }
      }
    }
    std::fprintf(stderr, "same pixels, but not the same transparent colour\n");
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  std::optional<forms::TPicture> qt = Decoded(file, forms::qt::ReadWithQt);
  const std::optional<forms::TPicture> ours = Decoded(file, forms::DecodeBmp);
  if (qt && ours && !(*qt == *ours)) Differ(*qt, *ours);
  if (!qt) return 0;
  // Qt writes every pixel it decodes opaque: one that is not is memory the
  // decoder never wrote, so the check let through a file short of pixels.
  const auto pixels = qt->Pixels();
  if (!std::all_of(pixels.begin(), pixels.end(), [](forms::TPicture::Pixel pixel) {
        return (pixel & forms::TPicture::Opaque) == forms::TPicture::Opaque;
      })) {
    std::abort();
  }
  qt->MakeTransparent();
  return 0;
}
