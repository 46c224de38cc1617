// SPDX-License-Identifier: MIT
// Paints a form through a QPainter.
#pragma once

#include <QImage>
#include <QPainter>

#include "forms/Canvas.h"
#include "forms/qt/QtFonts.h"

namespace forms::qt {

QColor ToQColor(SystemColor color);

// The picture's own pixels as an image: nothing is copied or converted, so the
// image must not outlive the picture.
QImage ViewOf(const TPicture& picture);

class QtCanvas final : public TCanvas {
 public:
  explicit QtCanvas(QPainter& painter) : painter_(painter) {}

  void Fill(const Rect& area, SystemColor color) override;
  void Draw(Point at, const TPicture& picture, const Rect& clip) override;
  void TextOut(Point at, std::string_view text, const TFont& font) override;

 private:
  QPainter& painter_;
};

}  // namespace forms::qt
