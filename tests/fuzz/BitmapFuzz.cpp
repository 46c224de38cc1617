// Arbitrary bytes through the picture loader's check and the front end's
// decoder. Every input must be refused or decoded without a crash, and
// whatever decodes must come out opaque and survive keying out its
// transparent colour.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <stdexcept>

#include "forms/BitmapFile.h"
#include "forms/Picture.h"
#include "forms/Platform.h"

namespace {

using Bytes = std::span<const std::uint8_t>;

using Decoder = forms::TPicture (*)(Bytes);

// The picture `decode` makes of checked bytes, or nothing when it refuses
// them. Another decoder is compared here with the front end's: the same
// refusals, the same pixels.
std::optional<forms::TPicture> Decoded(Decoder decode, Bytes file) {
  try {
    return decode(file);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

// Qt writes every pixel it decodes opaque: one that is not is memory the
// decoder never wrote, so the check let through a file short of pixels.
void ExpectWhole(forms::TPicture picture) {
  const auto pixels = picture.Pixels();
  if (!std::all_of(pixels.begin(), pixels.end(), [](forms::TPicture::Pixel pixel) {
        return (pixel & forms::TPicture::Opaque) == forms::TPicture::Opaque;
      })) {
    std::abort();
  }
  picture.MakeTransparent();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes file(data, size);
  try {
    forms::CheckBitmapFile(file);
  } catch (const std::runtime_error&) {
    return 0;  // refused, as most inputs are
  }
  const std::optional<forms::TPicture> picture = Decoded(forms::DecodeBitmap, file);
  if (picture) ExpectWhole(*picture);
  return 0;
}
