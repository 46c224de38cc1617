// SPDX-License-Identifier: MIT
// Metal stops chosen for small sizes: a strong streak reads as metal even at 4 px.
#include "Palette.h"

#include <algorithm>
#include <array>

namespace artgen {

namespace {

// Turns metals and colours into the gradients that the portrait art paints with. StopsOf maps a
// metal to five colours, and MetalShine lays them along a line at five fixed positions, so both
// arrays must keep the same order. Glow relies on WithAlpha to fade one colour without changing
// its hue.
struct MetalStops {
  std::array<QRgb, 5> colors;  // at 0, 0.22, 0.45, 0.8, 1
};

constexpr MetalStops StopsOf(Metal metal) {
  switch (metal) {
    case Metal::Blue:
      return {{qRgb(14, 26, 50), qRgb(104, 150, 204), qRgb(52, 88, 146), qRgb(24, 44, 84),
               qRgb(10, 18, 36)}};
    case Metal::LitBlue:
      return {{qRgb(26, 64, 104), qRgb(190, 236, 252), qRgb(92, 172, 232), qRgb(40, 100, 164),
               qRgb(18, 48, 88)}};
    case Metal::Gold:
      return {{qRgb(72, 44, 8), qRgb(252, 226, 140), qRgb(214, 162, 52), qRgb(128, 82, 18),
               qRgb(58, 36, 6)}};
    case Metal::Grey:
      return {{qRgb(36, 38, 42), qRgb(172, 178, 186), qRgb(108, 112, 120), qRgb(60, 63, 68),
               qRgb(28, 30, 33)}};
    case Metal::Steel:
      return {{qRgb(60, 70, 84), qRgb(236, 242, 248), qRgb(160, 174, 190), qRgb(96, 108, 124),
               qRgb(48, 56, 68)}};
  }
  // Reached only for a value outside the enumerators; the zeroed stops then give a plain black
  // gradient.
  return {};
}

}  // namespace

QLinearGradient MetalShine(QPointF from, QPointF to, Metal metal) {
  constexpr std::array<qreal, 5> positions{0.0, 0.22, 0.45, 0.8, 1.0};
  const MetalStops stops = StopsOf(metal);
  QLinearGradient gradient(from, to);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    gradient.setColorAt(positions[i], QColor::fromRgb(stops.colors[i]));
  }
  return gradient;
}

QRadialGradient Glow(QPointF centre, qreal radius, const QColor& color) {
  QRadialGradient gradient(centre, radius);
  gradient.setColorAt(0.0, color);
  // A starting alpha of 150 drops to 50 halfway and to 0 at the radius, a steep fall followed by a
  // slower one.
  gradient.setColorAt(0.5, WithAlpha(color, color.alpha() / 3));
  gradient.setColorAt(1.0, WithAlpha(color, 0));
  return gradient;
}

QColor Scaled(const QColor& color, qreal factor) {
  const auto channel = [factor](int value) {
    // Adding 0.5 before the cast rounds to nearest: 101 * 0.5 gives 51. The clamp holds 200 * 1.5
    // at 255.
    return std::clamp(static_cast<int>(value * factor + 0.5), 0, 255);
  };
  return QColor(channel(color.red()), channel(color.green()), channel(color.blue()), color.alpha());
}

QColor WithAlpha(QColor color, int alpha) {
  color.setAlpha(alpha);
  return color;
}

}  // namespace artgen
