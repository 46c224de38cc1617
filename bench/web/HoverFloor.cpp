// SPDX-License-Identifier: MIT
// The least work any hover over a race portrait needs on the page, for
// bench/web/page.py to time beside the page's own. It gets the same pointer
// move on its canvas and reads the five files the hover names; for the two
// portraits that change (the one left and the one reached) it decodes the
// part that shows as the page does and keys it, fills their rectangles, draws the keyed background
// and the portraits into its frame in the program's memory, and puts each rectangle on the canvas
// once, from a view of that memory.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/LayoutApplication.h"
#include "forms/Geometry.h"
#include "forms/bitmap/BitmapLoading.h"
#include "forms/bitmap/Picture.h"
#include "forms/posix/PosixFiles.h"
#include "window/PictureFiles.h"
#include "window/Unit1.h"

namespace {

using forms::Point;
using forms::Rect;
using forms::TPicture;

// The window made but never created or shown, for its places.
const TfrmVandrel& Layout() {
  static LayoutApplication layoutOnly([](std::string_view name) {
    return forms::posix::OpenRegularFile(forms::BuiltInBitmapPath(name));
  });
  static const TfrmVandrel layout(layoutOnly);
  return layout;
}

// The part of the picture that shows within `place`, keyed.
TPicture ReadKeyed(const std::string& path, const Rect& place) {
  TPicture picture =
      forms::ReadBitmap(*forms::posix::OpenRegularFile(path), {place.width, place.height});
  picture.MakeTransparent();
  return picture;
}

// A file read whole, for a picture that stays as it is.
void ReadThrough(const std::string& path) {
  const std::unique_ptr<forms::TPictureFile> file = forms::posix::OpenRegularFile(path);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->Size()));
  if (file->Read(bytes) != bytes.size()) std::exit(1);
}

// The part of the picture at `at` within `clip`, red and blue swapped as the
// canvas keeps its bytes; keyed pixels leave what lies below.
void Draw(std::vector<std::uint32_t>& frame, int stride, Point at, const TPicture& picture,
          const Rect& clip) {
  const Rect part = clip.Intersected({at.x, at.y, picture.Width(), picture.Height()});
  for (int y = part.top; y < part.Bottom(); ++y) {
    const std::uint32_t* from =
        picture.Pixels().data() + (y - at.y) * picture.Width() + (part.left - at.x);
    std::uint32_t* to = frame.data() + y * stride + part.left;
    for (int x = 0; x < part.width; ++x) {
      const std::uint32_t pixel = from[x];
      if (pixel != 0) {
        to[x] = (pixel & 0xFF00FF00) | ((pixel & 0xFF) << 16) | ((pixel >> 16) & 0xFF);
      }
    }
  }
}

EM_JS(void, FloorUpload,
      (const std::uint32_t* rows, int stride, int left, int top, int width, int height), {
        var pixels = new Uint8ClampedArray(HEAPU8.buffer, rows, stride * height * 4);
        document.querySelector('canvas').getContext('2d').putImageData(
            new ImageData(pixels, stride, height), 0, top, left, 0, width, height);
      });

// The pointer comes as on the page: a listener on the canvas, in its pixels.
EM_JS(void, FloorListen, (), {
  var canvas = document.querySelector('canvas');
  var box = canvas.getBoundingClientRect();
  canvas.addEventListener(
      'pointermove',
      function(event) { Module['_FloorMove'](event.clientX - box.left, event.clientY - box.top); });
});

struct Floor {
  const TfrmVandrel& layout = Layout();
  const int width = layout.ClientSize.width;
  const Point backgroundAt = {layout.img.Bounds().left, layout.img.Bounds().top};
  // The race portraits' rectangles in the window, Malok first.
  const std::array<Rect, 5> places = {layout.imgMalok.Bounds(), layout.imgPeleng.Bounds(),
                                      layout.imgMan.Bounds(), layout.imgFeyan.Bounds(),
                                      layout.imgGaal.Bounds()};
  TPicture background = ReadKeyed(std::string(BackgroundFile), layout.img.Bounds());
  std::array<PortraitState, 5> states{};
  std::array<TPicture, 5> pictures;
  std::vector<std::uint32_t> frame =
      std::vector<std::uint32_t>(static_cast<std::size_t>(width * layout.ClientSize.height));

  Floor() {
    for (std::size_t k = 0; k < pictures.size(); ++k) {
      states[k] = PortraitState::Normal;
      pictures[k] = ReadKeyed(PortraitFile(static_cast<Portrait>(k), states[k]), places[k]);
    }
  }

  void Move(Point at) {
    const int race = places[0].Contains(at) ? 1 : 2;
    std::vector<std::size_t> changed;
    for (const PictureChange& change : HoverRace(race).pictures) {
      const auto k = static_cast<std::size_t>(change.portrait);
      // The floor knows which pictures stay as they are, and decodes none of them.
      if (change.state == states[k]) {
        ReadThrough(PortraitFile(change.portrait, change.state));
        continue;
      }
      states[k] = change.state;
      pictures[k] = ReadKeyed(PortraitFile(change.portrait, change.state), places[k]);
      changed.push_back(k);
    }
    for (const std::size_t k : changed) {
      const Rect& area = places[k];
      for (int y = area.top; y < area.Bottom(); ++y) {
        std::fill_n(&frame[static_cast<std::size_t>(y * width + area.left)], area.width,
                    0xFF000000);
      }
      Draw(frame, width, backgroundAt, background, area);
      for (std::size_t other = 0; other < pictures.size(); ++other) {
        const Rect& place = places[other];
        Draw(frame, width, {place.left, place.top}, pictures[other], place.Intersected(area));
      }
      FloorUpload(frame.data() + area.top * width, width, area.left, area.top, area.width,
                  area.height);
    }
  }
};

std::optional<Floor> shown;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void FloorMove(int x, int y) { shown->Move({x, y}); }

int main() {
  shown.emplace();
  FloorListen();
  return 0;
}
