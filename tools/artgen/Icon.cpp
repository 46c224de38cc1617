// SPDX-License-Identifier: MIT
// The emblem is redrawn per size rather than scaled, so the 16 px one keeps thick strokes.
#include "Icon.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "Keying.h"
#include "Palette.h"
#include "Shapes.h"

namespace artgen {

// Paints one emblem from back to front, with its measures taken as fractions of the size, then
// hardens the edges through FlattenToBinaryAlpha.
QImage RenderIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  const qreal s = size;
  const QPointF centre(s / 2, s / 2);
  const qreal radius = s / 2 - 0.3;
  // The floor takes over at small sizes: 16 px would give 1.44 and gets 1.8, while 32 px gets
  // 2.88.
  const qreal rim = std::max(1.8, s * 0.09);

  QRadialGradient field(centre - QPointF(s * 0.1, s * 0.16), radius * 1.2);
  field.setColorAt(0.0, QColor(30, 62, 112));
  field.setColorAt(1.0, QColor(6, 10, 24));
  painter.fillPath(Ellipse(centre, radius, radius), field);
  // From 32 px up the disc gains this ellipse and the star below; the 16 px icon has neither.
  if (size >= 32) {
    painter.strokePath(Ellipse(centre, radius * 0.72, radius * 0.3),
                       QPen(QColor(80, 150, 220, 150), s / 32));
  }
  // A pen straddles its path, so moving it in by half the rim puts the outer edge on the disc's
  // edge.
  painter.strokePath(
      Ellipse(centre, radius - rim / 2, radius - rim / 2),
      QPen(QBrush(MetalShine(QPointF(s * 0.3, 0), QPointF(s * 0.5, s), Metal::Blue)), rim));

  QPainterPath chevron(QPointF(s * 0.27, s * 0.3));
  chevron.lineTo(QPointF(s * 0.5, s * 0.74));
  chevron.lineTo(QPointF(s * 0.73, s * 0.3));
  const qreal stroke = std::max(2.6, s * 0.12);
  // The wide translucent stroke must come first, as a glow beneath the bright one.
  painter.strokePath(chevron, QPen(QColor(80, 190, 255, 90), stroke * 2.0, Qt::SolidLine,
                                   Qt::RoundCap, Qt::RoundJoin));
  painter.strokePath(
      chevron, QPen(QColor(170, 232, 255), stroke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  if (size >= 32) {
    painter.fillPath(Star(QPointF(s * 0.5, s * 0.22), s * 0.08, s * 0.032, 4),
                     QColor(255, 236, 170));
  }
  painter.end();
  // EncodeIco counts any alpha above 0 as opaque, so soft edge pixels must be settled here.
  return FlattenToBinaryAlpha(image);
}

}  // namespace artgen
