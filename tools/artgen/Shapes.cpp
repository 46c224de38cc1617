// SPDX-License-Identifier: MIT
// Path builders; all points are in the caller's coordinates.
#include "Shapes.h"

#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace artgen {

// Each corner is listed once: closeSubpath draws the last edge back to the first point. An empty
// list gives an empty path.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

QPainterPath Chamfered(const QRectF& r, qreal cut) {
  // The corners run clockwise from the top edge. Keep cut at or below half the shorter side, or
  // neighbouring corners pass each other and the outline crosses itself.
  return Polygon({{r.left() + cut, r.top()},
                  {r.right() - cut, r.top()},
                  {r.right(), r.top() + cut},
                  {r.right(), r.bottom() - cut},
                  {r.right() - cut, r.bottom()},
                  {r.left() + cut, r.bottom()},
                  {r.left(), r.bottom() - cut},
                  {r.left(), r.top() + cut}});
}

QPainterPath Star(QPointF centre, qreal outer, qreal inner, int points) {
  QPolygonF corners;
  for (int i = 0; i < points * 2; ++i) {
    // Corners alternate between tip and notch, pi / points apart, so five points give 36-degree
    // steps. Subtracting a quarter turn puts the first tip straight up, since y grows downward.
    const qreal angle = std::numbers::pi * i / points - std::numbers::pi / 2;
    const qreal radius = (i % 2 == 0) ? outer : inner;
    corners << centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
  }
  QPainterPath path;
  path.addPolygon(corners);
  path.closeSubpath();
  return path;
}

}  // namespace artgen
