// SPDX-License-Identifier: MIT
// Paints one area of a form into the page's frame: fills and pictures are
// composed in the program's memory, and once the area is on the canvas the
// texts are drawn over them by the browser. That is the paint order wherever
// no picture covers a label, as in every form this library shows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "forms/Canvas.h"

namespace forms::web {

// The labels' font in CSS: the form's family first, where the browser has it,
// then sans serifs of like width.
std::string CssFont(const TFont& font);

class WebCanvas final : public TCanvas {
 public:
  // `frame` holds the form's client area, `stride` pixels a row, each pixel
  // as the canvas keeps it: red, green, blue and alpha bytes.
  WebCanvas(std::span<std::uint32_t> frame, int stride, const Rect& area);

  void Fill(const Rect& area, SystemColor color) override;
  void Draw(Point at, const TPicture& picture, const Rect& clip) override;
  void TextOut(Point at, std::string_view text, const TFont& font) override;

  // The texts, over the area as the page's canvas shows it.
  void DrawTexts() const;

 private:
  struct Text {
    Point at;
    std::string text;
    std::string font;
    const char* color;
  };

  std::span<std::uint32_t> frame_;
  int stride_;
  Rect area_;
  std::vector<Text> texts_;
};

}  // namespace forms::web
