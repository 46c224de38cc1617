// SPDX-License-Identifier: MIT
// Arbitrary bytes through the picture loader's check and both bitmap decoders:
// Qt's reader, and our own, which the browser uses and the Linux build for
// plain 24-bit pictures. Every input must be refused or decoded without a
// crash, whatever Qt decodes must come out opaque and survive keying out its
// transparent colour, and a file that both decoders take must give the same
// picture from each. A plain file the loader converts as it reads it must
// come out as our decoder makes it of the whole file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "forms/BitmapDecoder.h"
#include "forms/BitmapFile.h"
#include "forms/Picture.h"
#include "forms/qt/QtBitmaps.h"
#include "tests/support/MemoryFile.h"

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

// The picture as the loader reads a plain file, piece by piece; none for any other kind.
std::optional<forms::TPicture> ReadAsLoaded(std::span<const std::uint8_t> bytes) {
  try {
    MemoryFile file(bytes);
    std::vector<std::uint8_t> start;
    forms::ReadUpTo(file, start, forms::BitmapHeadersBytes);
    const forms::BitmapLayout layout = forms::CheckBitmapHeader(start, file.Size());
    if (!forms::PlainTrueColor(layout)) return std::nullopt;
    return forms::ReadPlainTrueColor(file, layout, std::move(start));
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

void Differ(const char* firstName, const forms::TPicture& first, const char* secondName,
            const forms::TPicture& second) {
  std::fprintf(stderr, "%s and %s differ: %dx%d, %dx%d\n", firstName, secondName, first.Width(),
               first.Height(), second.Width(), second.Height());
  if (first.Width() == second.Width() && first.Height() == second.Height()) {
    for (int y = 0; y < first.Height(); ++y) {
      for (int x = 0; x < first.Width(); ++x) {
        if (first.At(x, y) != second.At(x, y)) {
          std::fprintf(stderr, "first at %d,%d: %08X, %08X\n", x, y, first.At(x, y),
                       second.At(x, y));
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
  if (qt && ours && !(*qt == *ours)) Differ("Qt", *qt, "our decoder", *ours);
  const std::optional<forms::TPicture> loaded = ReadAsLoaded(file);
  // Each takes a plain file exactly when the other does.
  if (loaded.has_value() != (ours && forms::PlainTrueColor(forms::CheckBitmapFile(file)))) {
    std::abort();
  }
  if (loaded && !(*loaded == *ours)) Differ("the loader", *loaded, "our decoder", *ours);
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
