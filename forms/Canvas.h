// SPDX-License-Identifier: MIT
// What a form needs to draw itself; each front end paints through one.
#pragma once

#include <string_view>

#include "forms/Font.h"
#include "forms/Geometry.h"
#include "forms/bitmap/Picture.h"

namespace forms {

class TCanvas {
 public:
  virtual ~TCanvas() = default;
  virtual void Fill(const Rect& area, SystemColor color) = 0;
  // Draws the picture's top-left corner at `at`, at its own size, clipped to `clip`.
  virtual void Draw(Point at, const TPicture& picture, const Rect& clip) = 0;
  // One line of text, its top-left at `at`, no background.
  virtual void TextOut(Point at, std::string_view text, const TFont& font) = 0;
};

}  // namespace forms
