// SPDX-License-Identifier: MIT
// Trade symbols: metal emblems with a dark outline, so each silhouette holds on its plate.
#include "ProfessionArt.h"

#include <QPainterPath>

#include "Palette.h"
#include "Shapes.h"

namespace artgen {

namespace {

// Paints five trade emblems from layered paths in a 100x100 box where y grows downward. Emboss
// lays a dark stroke under a fill, Sword builds a weapon from embossed parts around a local
// origin, and Turned sets such parts down at an angle. Later shapes cover earlier ones, so the
// order of calls decides what stands in front.
const QColor Outline(8, 10, 16, 230);

void Emboss(QPainter& painter, const QPainterPath& path, const QBrush& brush, qreal outline = 2.0) {
  painter.strokePath(path, QPen(Outline, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(path, brush);
}

// Runs `draw` with the origin at `pivot`, turned by `degrees`.
template <typename Draw>
void Turned(QPainter& painter, QPointF pivot, qreal degrees, Draw draw) {
  painter.save();
  // Moving before rotating makes the pivot the local origin, so the part turns about that point
  // and not about the corner of the box.
  painter.translate(pivot);
  painter.rotate(degrees);
  draw();
  painter.restore();
}

// A straight sword pointing up the local y axis, hilt centre at the origin.
void Sword(QPainter& painter, qreal length, qreal width) {
  // Up is negative y here. With length 92 and width 7 the edges run straight to y = -85 and meet
  // in a point at -92. Guard width follows the blade width, while the grip and pommel keep a fixed
  // size and end at y = 20.6.
  const qreal half = width / 2;
  Emboss(
      painter,
      Polygon(
          {{-half, 0}, {-half, -length + width}, {0, -length}, {half, -length + width}, {half, 0}}),
      MetalShine(QPointF(-half, 0), QPointF(half, 0), Metal::Steel));
  Emboss(painter,
         Polygon({{-width * 1.7, 0}, {width * 1.7, 0}, {width * 1.7, 4}, {-width * 1.7, 4}}),
         MetalShine(QPointF(0, 0), QPointF(0, 4), Metal::Gold));
  Emboss(painter, Polygon({{-2.2, 4}, {2.2, 4}, {2.2, 14}, {-2.2, 14}}), QColor(92, 56, 34));
  Emboss(painter, Ellipse(QPointF(0, 17), 3.6, 3.6),
         MetalShine(QPointF(-3.6, 0), QPointF(3.6, 0), Metal::Gold));
}

QRadialGradient GoldDisc(QPointF centre, qreal radius) {
  // The bright spot sits up and to the left of the centre. The far rim is about 1.53 radii from
  // it, beyond the gradient's 1.3, so that side stays at the darkest stop.
  QRadialGradient gradient(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
  gradient.setColorAt(0.0, QColor(255, 238, 160));
  gradient.setColorAt(0.5, QColor(214, 160, 52));
  gradient.setColorAt(1.0, QColor(110, 70, 16));
  return gradient;
}

}  // namespace

void DrawWarrior(QPainter& painter) {
  // Two swords crossed behind the shield, hilts low, tips showing above its shoulders.
  for (const qreal side : {-1.0, 1.0}) {
    // Positive degrees turn clockwise, so each hilt sits on the side opposite its tip: for side =
    // 1 the hilt is at (19, 86) and the tip lands near (82, 19).
    Turned(painter, QPointF(50 - side * 31, 86), side * 43, [&] { Sword(painter, 92, 7); });
  }
  QPainterPath shield(QPointF(31, 24));
  shield.lineTo(QPointF(69, 24));
  shield.lineTo(QPointF(69, 48));
  shield.cubicTo(QPointF(69, 66), QPointF(59, 78), QPointF(50, 86));
  shield.cubicTo(QPointF(41, 78), QPointF(31, 66), QPointF(31, 48));
  shield.closeSubpath();
  QRadialGradient enamel(QPointF(42, 34), 50);
  enamel.setColorAt(0.0, QColor(210, 58, 50));
  enamel.setColorAt(1.0, QColor(80, 12, 12));
  // Three layers make the rim. The enamel hides the inner half of this 7.0 stroke, and the 3.6
  // steel stroke covers 1.8 of the outer 3.5, which leaves 1.7 of dark edge.
  painter.strokePath(shield, QPen(Outline, 7.0));
  painter.fillPath(shield, enamel);
  painter.strokePath(shield,
                     QPen(QBrush(MetalShine(QPointF(0, 24), QPointF(0, 86), Metal::Steel)), 3.6));
  Emboss(painter, Polygon({{38, 60}, {50, 44}, {62, 60}, {62, 68}, {50, 53}, {38, 68}}),
         MetalShine(QPointF(0, 42), QPointF(0, 68), Metal::Gold), 1.6);
}

void DrawMercenary(QPainter& painter) {
  const QPointF centre(50, 50);
  const QColor sight(232, 84, 56, 210);
  painter.strokePath(Ellipse(centre, 40, 40), QPen(sight, 2.0));
  for (const QPointF tick : {QPointF(0, -1), QPointF(0, 1), QPointF(-1, 0), QPointF(1, 0)}) {
    // Each tick runs from 33 to 48 units out and so crosses the ring at 40. The flat cap stops it
    // exactly at those distances.
    QPainterPath mark(centre + tick * 33);
    mark.lineTo(centre + tick * 48);
    painter.strokePath(mark, QPen(sight, 3.0, Qt::SolidLine, Qt::FlatCap));
  }
  Emboss(painter, Ellipse(centre, 25, 25), GoldDisc(centre, 25), 2.4);
  painter.strokePath(Ellipse(centre, 20, 20), QPen(QColor(140, 92, 24), 1.8));
  // The pale ring spans radii 18.2 to 19.0, just inside the dark one at 19.1 to 20.9, so together
  // they look like a raised rim.
  painter.strokePath(Ellipse(centre, 18.6, 18.6), QPen(QColor(255, 230, 150, 150), 0.8));
  // The blade lies across the coin: money for steel.
  Turned(painter, QPointF(27, 76), 42, [&] { Sword(painter, 70, 6); });
}

void DrawTrader(QPainter& painter) {
  // Shades across a vertical part from its left to its right edge. The beam and pans lie flat and
  // need a vertical shine instead.
  const auto gold = [](qreal from, qreal to) {
    return MetalShine(QPointF(from, 0), QPointF(to, 0), Metal::Gold);
  };
  Emboss(painter, Polygon({{30, 94}, {70, 94}, {62, 84}, {38, 84}}), gold(30, 70));
  Emboss(painter, Polygon({{46.5, 22}, {53.5, 22}, {53.5, 85}, {46.5, 85}}), gold(46.5, 53.5));
  Emboss(painter, Polygon({{10, 25}, {90, 25}, {90, 31}, {10, 31}}),
         MetalShine(QPointF(0, 25), QPointF(0, 31), Metal::Gold));
  Emboss(painter, Ellipse(QPointF(50, 18), 5.5, 5.5), GoldDisc(QPointF(50, 18), 5.5));

  for (const qreal x : {17.0, 83.0}) {
    QPainterPath cords(QPointF(x - 12, 62));
    cords.lineTo(QPointF(x, 30));
    cords.lineTo(QPointF(x + 12, 62));
    painter.strokePath(cords, QPen(QColor(220, 190, 110), 1.6));
    QPainterPath pan(QPointF(x - 15, 62));
    pan.lineTo(QPointF(x + 15, 62));
    // Control points at y = 74 pull the curve down only to 71 (62 + 0.75 * 12), so a shine ending
    // at 72 spans the whole pan.
    pan.cubicTo(QPointF(x + 13, 74), QPointF(x - 13, 74), QPointF(x - 15, 62));
    Emboss(painter, pan, MetalShine(QPointF(0, 62), QPointF(0, 72), Metal::Gold));
  }
  // A stack of coins on one pan, cargo on the other: buying and selling.
  for (const qreal y : {58.0, 54.0})
    Emboss(painter, Ellipse(QPointF(17, y), 7, 2.6), GoldDisc(QPointF(17, y), 7), 1.2);
  Emboss(painter, Polygon({{76, 61}, {90, 61}, {90, 49}, {76, 49}}),
         MetalShine(QPointF(76, 0), QPointF(90, 0), Metal::Grey), 1.4);
  // drawLine takes the painter's current pen, unlike the strokePath calls, which carry their own.
  painter.setPen(QPen(QColor(30, 30, 34), 1.0));
  painter.drawLine(QPointF(76, 55), QPointF(90, 55));
}

void DrawKorsar(QPainter& painter) {
  painter.fillPath(Ellipse(QPointF(50, 13), 16, 16),
                   Glow(QPointF(50, 13), 16, QColor(255, 230, 150, 160)));
  Emboss(painter, Star(QPointF(50, 13), 10, 4.2),
         MetalShine(QPointF(0, 3), QPointF(0, 23), Metal::Gold), 1.6);

  for (const qreal side : {-1.0, 1.0}) {
    // Mirrors x about the centre line, so one set of points serves both wings: at(46, 34) is (4,
    // 34) on the left and (96, 34) on the right.
    const auto at = [side](qreal x, qreal y) { return QPointF(50 + side * x, y); };
    QPainterPath wing(at(4, 58));
    wing.cubicTo(at(16, 46), at(30, 40), at(46, 34));
    wing.lineTo(at(40, 46));
    wing.lineTo(at(42, 47));
    wing.lineTo(at(34, 55));
    wing.lineTo(at(36, 56));
    wing.lineTo(at(24, 62));
    wing.lineTo(at(26, 63));
    wing.lineTo(at(4, 68));
    wing.closeSubpath();
    Emboss(painter, wing, MetalShine(QPointF(0, 34), QPointF(0, 68), Metal::LitBlue), 1.8);
  }
  // A curved sabre rising through the wings toward the star.
  QPainterPath blade(QPointF(46, 62));
  blade.cubicTo(QPointF(45, 48), QPointF(47, 36), QPointF(55, 26));
  blade.cubicTo(QPointF(53, 38), QPointF(53, 50), QPointF(54, 62));
  blade.closeSubpath();
  Emboss(painter, blade, MetalShine(QPointF(45, 0), QPointF(55, 0), Metal::Steel), 1.8);
  QPainterPath guard(QPointF(36, 60));
  // The control at y = 68 lowers the middle of the upper edge to 64. The lower edge is the same
  // curve moved down by 4, so it reaches 68, where the grip begins.
  guard.quadTo(QPointF(50, 68), QPointF(64, 60));
  guard.lineTo(QPointF(64, 64));
  guard.quadTo(QPointF(50, 72), QPointF(36, 64));
  guard.closeSubpath();
  Emboss(painter, guard, MetalShine(QPointF(0, 60), QPointF(0, 70), Metal::Gold), 1.6);
  Emboss(painter, Polygon({{47.5, 68}, {52.5, 68}, {52.5, 80}, {47.5, 80}}), QColor(92, 56, 34),
         1.4);
  Emboss(painter, Ellipse(QPointF(50, 83), 4, 4), GoldDisc(QPointF(50, 83), 4), 1.4);
}

void DrawPirate(QPainter& painter) {
  // The gradient uses the turned coordinates, so the light edge follows each bone's long side at
  // either angle.
  QLinearGradient bone(QPointF(0, -4), QPointF(0, 4));
  bone.setColorAt(0.0, QColor(246, 238, 212));
  bone.setColorAt(1.0, QColor(168, 152, 118));
  for (const qreal angle : {-38.0, 38.0}) {
    Turned(painter, QPointF(50, 62), angle, [&] {
      QPainterPath shaft;
      shaft.addRect(QRectF(-42, -3.2, 84, 6.4));
      for (const qreal end : {-44.0, 44.0}) {
        shaft.addEllipse(QPointF(end, -3.8), 5, 5);
        shaft.addEllipse(QPointF(end, 3.8), 5, 5);
      }
      // The knobs overlap each other and the shaft. Merging them first matters because the default
      // odd-even rule would leave the overlaps unfilled; the skull below needs the same step.
      Emboss(painter, shaft.simplified(), bone, 2.2);
    });
  }

  QPainterPath skull;
  skull.addEllipse(QPointF(50, 40), 25, 24);
  skull.addRoundedRect(QRectF(36, 52, 28, 22), 6, 6);
  skull = skull.simplified();
  QRadialGradient boneLit(QPointF(42, 30), 46);
  boneLit.setColorAt(0.0, QColor(250, 244, 224));
  boneLit.setColorAt(0.6, QColor(212, 198, 164));
  boneLit.setColorAt(1.0, QColor(120, 104, 78));
  Emboss(painter, skull, boneLit, 2.6);

  for (const qreal side : {-1.0, 1.0}) {
    const QPointF socket(50 + side * 10, 44);
    painter.fillPath(Ellipse(socket, 7.5, 7.5), QColor(28, 8, 8));
    // The glow reaches 3.6 but the ellipse stops at 2.4, so the ember keeps a definite edge at an
    // alpha of about 57.
    painter.fillPath(Ellipse(socket, 2.4, 2.4), Glow(socket, 3.6, QColor(255, 70, 40)));
  }
  painter.fillPath(Polygon({{50, 53}, {46, 61}, {54, 61}}), QColor(36, 14, 10));
  painter.setPen(QPen(QColor(60, 44, 30), 1.3));
  for (const qreal x : {43.0, 47.5, 52.5, 57.0}) painter.drawLine(QPointF(x, 64), QPointF(x, 72));
  painter.drawLine(QPointF(40, 67.5), QPointF(60, 67.5));
}

}  // namespace artgen
