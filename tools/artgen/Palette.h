// SPDX-License-Identifier: MIT
// The console's colours: key colours, the dark every edge fades into, and metal shines.
#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPointF>
#include <QRadialGradient>

namespace artgen {

// See-through key colours; nothing opaque in a keyed picture may take them.
inline constexpr QRgb MagentaKey = qRgb(255, 0, 255);
inline constexpr QRgb WhiteKey = qRgb(255, 255, 255);
// Antialiased edges blend toward this, so an edge never drifts toward a key colour.
inline constexpr QRgb EdgeShadow = qRgb(5, 8, 16);

enum class Metal { Blue, LitBlue, Gold, Grey, Steel };

// A cylinder-like shine across the band from `from` to `to`: dark rim, bright streak, dark rim.
QLinearGradient MetalShine(QPointF from, QPointF to, Metal metal);

// A soft glow of `colour` fading out at `radius`.
QRadialGradient Glow(QPointF centre, qreal radius, const QColor& color);

QColor Scaled(const QColor& color, qreal factor);
QColor WithAlpha(QColor color, int alpha);

}  // namespace artgen
