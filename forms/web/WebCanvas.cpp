// SPDX-License-Identifier: MIT
#include "forms/web/WebCanvas.h"

#include <algorithm>

#include "forms/web/WebPage.h"

namespace forms::web {

namespace {

// The standard scheme's colours, as the Linux build shows them.
const char* CssColor(SystemColor color) {
  switch (color) {
    case SystemColor::WindowText: return "#000000";
    case SystemColor::ThreeDLight: return "#cacaca";
  }
  return "#000000";
}

// The same colours as frame pixels: 0xAABBGGRR, red in the lowest byte.
std::uint32_t FramePixel(SystemColor color) {
  switch (color) {
    case SystemColor::WindowText: return 0xFF000000;
    case SystemColor::ThreeDLight: return 0xFFCACACA;
  }
  return 0xFF000000;
}

// A picture's 0xAARRGGBB with red and blue swapped. Pictures are opaque or
// keyed out whole, so premultiplied and straight alpha agree.
constexpr std::uint32_t ToFramePixel(std::uint32_t pixel) {
  return (pixel & 0xFF00FF00) | ((pixel & 0xFF) << 16) | ((pixel >> 16) & 0xFF);
}

}  // namespace

std::string CssFont(const TFont& font) {
  return std::to_string(font.Height) + "px \"" + font.Name +
         "\", \"Liberation Sans\", Arimo, Arial, sans-serif";
}

WebCanvas::WebCanvas(std::span<std::uint32_t> frame, int stride, const Rect& area)
    : frame_(frame), stride_(stride), area_(area) {}

void WebCanvas::Fill(const Rect& area, SystemColor color) {
  const Rect filled = area.Intersected(area_);
  const std::uint32_t pixel = FramePixel(color);
  for (int y = filled.top; y < filled.Bottom(); ++y) {
    const auto row = frame_.subspan(static_cast<std::size_t>(y * stride_ + filled.left),
                                    static_cast<std::size_t>(filled.width));
    std::fill(row.begin(), row.end(), pixel);
  }
}

void WebCanvas::Draw(Point at, const TPicture& picture, const Rect& clip) {
  const Rect visible =
      clip.Intersected(area_).Intersected({at.x, at.y, picture.Width(), picture.Height()});
  const std::span<const TPicture::Pixel> pixels = picture.Pixels();
  for (int y = visible.top; y < visible.Bottom(); ++y) {
    const auto from =
        pixels.subspan(static_cast<std::size_t>((y - at.y) * picture.Width() + visible.left - at.x),
                       static_cast<std::size_t>(visible.width));
    const auto to = frame_.subspan(static_cast<std::size_t>(y * stride_ + visible.left),
                                   static_cast<std::size_t>(visible.width));
    for (std::size_t x = 0; x < from.size(); ++x) {
      // A keyed pixel leaves what lies below; a select the compiler makes vector code of.
      to[x] = from[x] == 0 ? to[x] : ToFramePixel(from[x]);
    }
  }
}

void WebCanvas::TextOut(Point at, std::string_view text, const TFont& font) {
  if (!text.empty()) texts_.push_back({at, std::string(text), CssFont(font), CssColor(font.Color)});
}

void WebCanvas::DrawTexts() const {
  if (texts_.empty()) return;
  WebPageBeginText(area_.left, area_.top, area_.width, area_.height);
  for (const Text& text : texts_) {
    WebPageText(text.at.x, text.at.y, text.text.c_str(), text.font.c_str(), text.color);
  }
  WebPageEndText();
}

}  // namespace forms::web
