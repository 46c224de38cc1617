// SPDX-License-Identifier: MIT
// Paints a form on the page's canvas, through WebPage.js.
#pragma once

#include <string>

#include "forms/Canvas.h"

namespace forms::web {

// The labels' font in CSS: the form's family first, where the browser has it,
// then sans serifs of like width.
std::string CssFont(const TFont& font);

class WebCanvas final : public TCanvas {
 public:
  void Fill(const Rect& area, SystemColor color) override;
  void Draw(Point at, const TPicture& picture, const Rect& clip) override;
  void TextOut(Point at, std::string_view text, const TFont& font) override;
};

}  // namespace forms::web
