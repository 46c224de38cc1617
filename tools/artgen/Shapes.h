// SPDX-License-Identifier: MIT
// Small path builders the pictures share.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <initializer_list>

namespace artgen {

QPainterPath Polygon(std::initializer_list<QPointF> points);
QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry);
// A rectangle with its four corners cut off at 45 degrees.
QPainterPath Chamfered(const QRectF& rect, qreal cut);
QPainterPath Star(QPointF centre, qreal outer, qreal inner, int points = 5);

}  // namespace artgen
