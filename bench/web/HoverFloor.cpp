// SPDX-License-Identifier: MIT
// The least work any hover over a race portrait needs on the page, for
// bench/web/page.py to time beside the page's own: reading and decoding the
// five files the hover names as the page does (plain 24-bit pixels are
// converted as they are read), and putting the two portraits that change (the
// one left and the one reached) on a canvas, each once.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "forms/BitmapLoading.h"
#include "forms/posix/PosixFiles.h"
#include "window/PictureFiles.h"

namespace {

// The places of Malok and Peleng in the window, which the hovers alternate between.
constexpr int Places[2][2] = {{73, 150}, {126, 75}};

EM_JS(void, FloorUpload, (const std::uint32_t* pixels, int width, int height, int left, int top), {
  var rows = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
  document.querySelector('canvas').getContext('2d').putImageData(new ImageData(rows, width, height),
                                                                 left, top);
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void FloorHover(int race) {
  std::vector<std::uint32_t> converted;
  for (const PictureChange& change : HoverRace(race).pictures) {
    const std::unique_ptr<forms::TPictureFile> file =
        forms::posix::OpenRegularFile(PortraitFile(change.portrait, change.state));
    const forms::TPicture picture = forms::ReadBitmap(*file);
    const int index = static_cast<int>(change.portrait);
    if (index > 1) continue;
    converted.resize(picture.Pixels().size());
    for (std::size_t i = 0; i < converted.size(); ++i) {
      const std::uint32_t pixel = picture.Pixels()[i];
      converted[i] = (pixel & 0xFF00FF00) | ((pixel & 0xFF) << 16) | ((pixel >> 16) & 0xFF);
    }
    FloorUpload(converted.data(), picture.Width(), picture.Height(), Places[index][0],
                Places[index][1]);
  }
}

int main() { return 0; }
