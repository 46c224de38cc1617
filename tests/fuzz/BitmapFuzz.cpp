// Arbitrary bytes through the picture loader's check and Qt's decoder. Every
// input must be refused or decoded without a crash, and whatever decodes must
// come out opaque and survive keying out its transparent colour.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>

#include "forms/BitmapFile.h"
#include "forms/Picture.h"
#include "forms/Platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  forms::TPicture picture;
  try {
    forms::CheckBitmapFile(file);
    picture = forms::DecodeBitmap(file);
  } catch (const std::runtime_error&) {
    return 0;  // refused, as most inputs are
  }
  // Qt writes every pixel it decodes opaque: one that is not is memory the
  // decoder never wrote, so the check let through a file short of pixels.
  const auto pixels = picture.Pixels();
  if (!std::all_of(pixels.begin(), pixels.end(), [](forms::TPicture::Pixel pixel) {
        return (pixel & forms::TPicture::Opaque) == forms::TPicture::Opaque;
      })) {
    std::abort();
  }
  picture.MakeTransparent();
  return 0;
}
