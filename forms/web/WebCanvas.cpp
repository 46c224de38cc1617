// SPDX-License-Identifier: MIT
#include "forms/web/WebCanvas.h"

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

}  // namespace

std::string CssFont(const TFont& font) {
  return std::to_string(font.height) + "px \"" + font.name +
         "\", \"Liberation Sans\", Arimo, Arial, sans-serif";
}

void WebCanvas::Fill(const Rect& area, SystemColor color) {
  WebPageFill(area.left, area.top, area.width, area.height, CssColor(color));
}

void WebCanvas::Draw(Point at, const TPicture& picture, const Rect& clip) {
  const Rect visible = clip.Intersected({at.x, at.y, picture.Width(), picture.Height()});
  if (visible.Empty()) return;
  WebPageDraw(picture.Pixels().data(), picture.Width(), visible.left - at.x, visible.top - at.y,
              visible.width, visible.height, visible.left, visible.top);
}

void WebCanvas::TextOut(Point at, std::string_view text, const TFont& font) {
  if (text.empty()) return;
  WebPageText(at.x, at.y, std::string(text).c_str(), CssFont(font).c_str(), CssColor(font.color));
}

}  // namespace forms::web
