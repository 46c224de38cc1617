// SPDX-License-Identifier: MIT
// Race faces. Each is built from a few bold shapes so it still reads at about 60 pixels:
// a head silhouette with a lit side, then the two or three features that tell the race apart.
#include "RaceArt.h"

#include <QPainterPath>

#include "Palette.h"
#include "Shapes.h"

namespace artgen {

namespace {

// Paints five faces back to front in a 100x100 box: shoulders first, then the head, then the
// features. Lit supplies the three-tone shading that gives a head its bright side, while Fill,
// Line, Curve and Eye keep the drawing functions down to shapes and colours. Heads and features
// are placed by absolute coordinates, so moving a head means moving what sits on it. Paired
// features come from loops over a side of -1 or 1, or over two x values. Reordering calls changes
// what is hidden.
QRadialGradient Lit(QPointF light, qreal radius, QRgb high, QRgb middle, QRgb low) {
  QRadialGradient gradient(light, radius);
  gradient.setColorAt(0.0, QColor::fromRgb(high));
  gradient.setColorAt(0.55, QColor::fromRgb(middle));
  gradient.setColorAt(1.0, QColor::fromRgb(low));
  return gradient;
}

void Fill(QPainter& painter, const QPainterPath& path, const QBrush& brush) {
  painter.fillPath(path, brush);
}

// Round caps carry an open line half its width past both ends, which matters when two strokes meet
// or a line must stop short of an edge.
void Line(QPainter& painter, const QPainterPath& path, const QColor& color, qreal width) {
  painter.strokePath(path, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// The curve does not pass through the control point. Its middle is (from + 2 * control + to) / 4,
// so heights of 39, 27 and 39 peak at 33.
QPainterPath Curve(QPointF from, QPointF control, QPointF to) {
  QPainterPath path(from);
  path.quadTo(control, to);
  return path;
}

// A glowing eye: a coloured almond with a dark pupil and one bright glint.
void Eye(QPainter& painter, QPointF centre, qreal rx, qreal ry, const QColor& iris,
         qreal pupilWidth) {
  // Iris, pupil and glint must be painted in this order. pupilWidth is a horizontal radius, so 1.0
  // gives a pupil 2 units wide. With rx = 3.6 and ry = 2.4 the glint sits 1.26 left of and 0.84
  // above the centre.
  Fill(painter, Ellipse(centre, rx, ry), iris);
  Fill(painter, Ellipse(centre, pupilWidth, ry * 0.9), QColor(12, 8, 6));
  Fill(painter, Ellipse(centre + QPointF(-rx * 0.35, -ry * 0.35), rx * 0.22, ry * 0.28),
       QColor(255, 250, 230));
}

}  // namespace

// The shoulders run from x = -20 to 120 and down to y = 112, past the design box on three sides,
// so the bust has no visible end inside it. The other four busts do the same.
void DrawMalok(QPainter& painter) {
  // Slab shoulders in crude plate armour.
  Fill(painter, Polygon({{-20, 112}, {-20, 90}, {14, 76}, {86, 76}, {120, 90}, {120, 112}}),
       MetalShine(QPointF(0, 76), QPointF(0, 112), Metal::Grey));

  // Traced clockwise from the upper left. The straight run along y = 98 gives the heavy flat jaw,
  // and the last curve returns to the starting point.
  QPainterPath head(QPointF(26, 12));
  head.cubicTo(QPointF(40, 4), QPointF(60, 4), QPointF(74, 12));
  head.cubicTo(QPointF(86, 20), QPointF(92, 40), QPointF(94, 62));
  head.cubicTo(QPointF(95, 80), QPointF(86, 94), QPointF(70, 98));
  head.lineTo(QPointF(30, 98));
  head.cubicTo(QPointF(14, 94), QPointF(5, 80), QPointF(6, 62));
  head.cubicTo(QPointF(8, 40), QPointF(14, 20), QPointF(26, 12));
  Fill(painter, head,
       Lit(QPointF(38, 34), 70, qRgb(206, 124, 80), qRgb(146, 72, 42), qRgb(64, 28, 16)));

  // The brow ridge overhangs the eyes; everything else hangs off the jaw.
  QPainterPath brow(QPointF(12, 40));
  brow.cubicTo(QPointF(30, 28), QPointF(70, 28), QPointF(88, 40));
  brow.lineTo(QPointF(86, 48));
  brow.cubicTo(QPointF(70, 42), QPointF(30, 42), QPointF(14, 48));
  brow.closeSubpath();
  Fill(painter, brow, QColor(104, 48, 28));
  // This highlight peaks at y = 33, two units below the brow's upper edge at 31, so it stays on
  // the ridge.
  Line(painter, Curve(QPointF(16, 39), QPointF(50, 27), QPointF(84, 39)), QColor(222, 146, 100),
       1.6);

  // The dark sockets are larger than the eyes painted over them (8 by 4.5 against 3.6 by 2.4),
  // which leaves shadow all round the small bright irises.
  Fill(painter, Ellipse(QPointF(35, 50), 8, 4.5), QColor(46, 18, 10));
  Fill(painter, Ellipse(QPointF(65, 50), 8, 4.5), QColor(46, 18, 10));
  Eye(painter, QPointF(35, 50), 3.6, 2.4, QColor(255, 176, 48), 1.0);
  Eye(painter, QPointF(65, 50), 3.6, 2.4, QColor(255, 176, 48), 1.0);

  // The nose widens from 14 units at the top to 24 at the base. The nostrils sit at y = 64, just
  // above its lower edge at 66.
  Fill(painter, Polygon({{43, 52}, {57, 52}, {62, 66}, {38, 66}}), QColor(120, 56, 32));
  Fill(painter, Ellipse(QPointF(44, 64), 3, 2), QColor(40, 14, 8));
  Fill(painter, Ellipse(QPointF(56, 64), 3, 2), QColor(40, 14, 8));

  // The ends lie lower than the middle (80 against 77), which turns the mouth down. It is drawn
  // before the tusks so that they cross over it.
  Line(painter, Curve(QPointF(24, 80), QPointF(50, 74), QPointF(76, 80)), QColor(42, 14, 8), 3.2);
  // Lower tusks jut up past the lip.
  Fill(painter, Polygon({{27, 82}, {35, 82}, {30, 66}}), QColor(238, 224, 186));
  Fill(painter, Polygon({{65, 82}, {73, 82}, {70, 66}}), QColor(238, 224, 186));

  Line(painter, Curve(QPointF(62, 14), QPointF(66, 22), QPointF(70, 32)), QColor(232, 160, 120),
       1.4);
}

void DrawPeleng(QPainter& painter) {
  Fill(painter, Polygon({{-20, 112}, {-20, 94}, {22, 80}, {78, 80}, {120, 94}, {120, 112}}),
       Lit(QPointF(50, 80), 70, qRgb(86, 112, 70), qRgb(50, 70, 44), qRgb(20, 30, 20)));
  // A high collar, the way a schemer hides his throat.
  Fill(painter, Polygon({{26, 84}, {36, 70}, {50, 86}, {64, 70}, {74, 84}, {50, 100}}),
       QColor(150, 128, 52));

  // Widest near eye level and narrowing to a chin at (50, 86). It follows the collar because the
  // face has to cover the collar's two upper points at y = 70.
  QPainterPath head(QPointF(50, 10));
  head.cubicTo(QPointF(78, 10), QPointF(96, 26), QPointF(94, 46));
  head.cubicTo(QPointF(92, 64), QPointF(70, 84), QPointF(50, 86));
  head.cubicTo(QPointF(30, 84), QPointF(8, 64), QPointF(6, 46));
  head.cubicTo(QPointF(4, 26), QPointF(22, 10), QPointF(50, 10));
  Fill(painter, head,
       Lit(QPointF(40, 30), 66, qRgb(150, 206, 118), qRgb(74, 138, 70), qRgb(24, 62, 34)));

  for (const QPointF spot : {QPointF(40, 20), QPointF(52, 16), QPointF(62, 22), QPointF(47, 27),
                             QPointF(18, 52), QPointF(82, 52)}) {
    Fill(painter, Ellipse(spot, 2.6, 2.0), QColor(38, 88, 44));
  }

  // Bulging eye domes set wide on the skull, the eyes in them narrowed to slits.
  for (const qreal side : {-1.0, 1.0}) {
    // Eye centres fall at x = 28 and x = 72. Multiplying x offsets by side mirrors the rest, with
    // -side toward the nose and +side toward the temple.
    const QPointF centre(50 + side * 22, 40);
    Fill(painter, Ellipse(centre, 13, 10),
         Lit(centre + QPointF(-3, -4), 14, qRgb(170, 220, 134), qRgb(96, 160, 84),
             qRgb(48, 100, 50)));
    QPainterPath slit(centre + QPointF(-side * 10, 3));
    // The inner corner is 3 below the centre and the outer one 3 above, so both eyes slant up and
    // outward. The two curves pass 2.5 above and below the centre, so the pupil, 3.0 tall each
    // way, slightly overlaps the slit.
    slit.quadTo(centre + QPointF(0, -5), centre + QPointF(side * 10, -3));
    slit.quadTo(centre + QPointF(0, 5), centre + QPointF(-side * 10, 3));
    Fill(painter, slit, QColor(236, 212, 56));
    Fill(painter, Ellipse(centre, 1.0, 3.0), QColor(14, 18, 8));
    // The lid's middle is 5.5 above the eye centre, clear of the slit's upper edge at 2.5.
    Line(painter,
         Curve(centre + QPointF(-side * 11, 1), centre + QPointF(0, -9),
               centre + QPointF(side * 12, -5)),
         QColor(30, 70, 34), 2.2);
  }

  Fill(painter, Ellipse(QPointF(45, 58), 1.6, 1.0), QColor(20, 48, 24));
  Fill(painter, Ellipse(QPointF(55, 58), 1.6, 1.0), QColor(20, 48, 24));
  // A lopsided smirk.
  QPainterPath mouth(QPointF(22, 66));
  // The right end is 4 units higher than the left, which makes the smile uneven. The short stroke
  // after it passes close to that end and carries the corner up to y = 58.
  mouth.cubicTo(QPointF(36, 76), QPointF(60, 76), QPointF(80, 62));
  Line(painter, mouth, QColor(18, 44, 20), 2.4);
  Line(painter, Curve(QPointF(76, 64), QPointF(80, 62), QPointF(82, 58)), QColor(18, 44, 20), 1.8);
}

void DrawHuman(QPainter& painter) {
  // The human frame is the shortest of the five, so the bust is drawn closer.
  painter.save();
  // The transforms apply to points in reverse order: shift (50, 52) to the origin, enlarge by 1.2,
  // then move to the box centre. The chin at y = 77 therefore lands at 80 and the top of the face
  // at 15 lands near 5.6. Coordinates below are those before scaling.
  painter.translate(50, 50);
  painter.scale(1.2, 1.2);
  painter.translate(-50, -52);
  Fill(painter, Polygon({{-20, 112}, {-20, 96}, {22, 82}, {78, 82}, {120, 96}, {120, 112}}),
       MetalShine(QPointF(0, 82), QPointF(0, 112), Metal::Blue));
  Fill(painter, Polygon({{40, 78}, {60, 78}, {56, 92}, {44, 92}}), QColor(170, 122, 94));
  Fill(painter, Polygon({{34, 84}, {44, 92}, {50, 100}, {40, 100}}), QColor(206, 176, 96));
  Fill(painter, Polygon({{66, 84}, {56, 92}, {50, 100}, {60, 100}}), QColor(206, 176, 96));

  const QColor skinShadow(150, 104, 78);
  // The ears are centred on the face's left and right edges, x = 27 and 73, so the face painted
  // next hides their inner halves.
  Fill(painter, Ellipse(QPointF(27, 48), 4, 7), skinShadow);
  Fill(painter, Ellipse(QPointF(73, 48), 4, 7), skinShadow);
  Fill(painter, Ellipse(QPointF(50, 46), 23, 31),
       Lit(QPointF(42, 38), 40, qRgb(240, 204, 172), qRgb(206, 158, 122), qRgb(136, 92, 68)));

  QPainterPath hair(QPointF(27, 46));
  // The first two curves go over the crown from one side of the face to the other, and the
  // remaining three come back along the hairline. Both ends meet the face edge at y = 46.
  hair.cubicTo(QPointF(22, 18), QPointF(38, 10), QPointF(52, 12));
  hair.cubicTo(QPointF(68, 12), QPointF(80, 22), QPointF(73, 46));
  hair.cubicTo(QPointF(72, 34), QPointF(66, 26), QPointF(58, 24));
  hair.cubicTo(QPointF(48, 28), QPointF(38, 26), QPointF(34, 28));
  hair.cubicTo(QPointF(30, 32), QPointF(28, 38), QPointF(27, 46));
  Fill(painter, hair,
       Lit(QPointF(44, 14), 34, qRgb(132, 96, 60), qRgb(84, 56, 34), qRgb(46, 30, 18)));

  for (const qreal x : {40.0, 60.0}) {
    Fill(painter, Ellipse(QPointF(x, 46), 4.8, 2.6), QColor(240, 236, 228));
    Fill(painter, Ellipse(QPointF(x, 46), 2.2, 2.2), QColor(64, 96, 128));
    Fill(painter, Ellipse(QPointF(x, 46), 1.0, 1.0), QColor(16, 16, 20));
    Line(painter, Curve(QPointF(x - 6, 40), QPointF(x, 37), QPointF(x + 6, 40)), QColor(70, 46, 28),
         2.0);
  }
  QPainterPath nose(QPointF(50, 47));
  nose.lineTo(QPointF(47, 58));
  nose.lineTo(QPointF(52, 59));
  Line(painter, nose, skinShadow, 1.6);
  // The middle falls to y = 67.5 with the ends at 66, a slight smile.
  Line(painter, Curve(QPointF(42, 66), QPointF(50, 69), QPointF(58, 66)), QColor(150, 76, 66), 2.2);
  // Undoes the enlargement, which would otherwise still apply to whatever is painted next.
  painter.restore();
}

void DrawFeyan(QPainter& painter) {
  // The glow goes down first as a backdrop. Its ellipse is 50 high against a gradient radius of
  // 56, so it is cut at top and bottom where the alpha is already about 11.
  Fill(painter, Ellipse(QPointF(50, 42), 56, 50),
       Glow(QPointF(50, 42), 56, QColor(255, 170, 240, 150)));
  Fill(painter, Polygon({{-20, 112}, {-20, 100}, {26, 86}, {74, 86}, {120, 100}, {120, 112}}),
       Lit(QPointF(50, 86), 60, qRgb(210, 170, 236), qRgb(140, 100, 176), qRgb(60, 40, 90)));
  Line(painter, Polygon({{26, 86}, {50, 102}, {74, 86}}), QColor(255, 210, 250), 1.6);
  Fill(painter, Polygon({{45, 74}, {55, 74}, {54, 90}, {46, 90}}), QColor(196, 160, 214));

  // Fronds rising from the crown, each ending in a point of light.
  for (const qreal side : {-1.0, 1.0}) {
    Line(
        painter,
        Curve(QPointF(50 + side * 10, 12), QPointF(50 + side * 16, -2), QPointF(50 + side * 30, 0)),
        QColor(236, 190, 250), 1.6);
    // The light is clipped at 3.2, before the glow fades out at 4.5, so it reads as a small bead.
    // The fronds start inside the head's outline, and the head painted next hides their roots.
    Fill(painter, Ellipse(QPointF(50 + side * 30, 0), 3.2, 3.2),
         Glow(QPointF(50 + side * 30, 0), 4.5, QColor(255, 230, 255)));
  }

  QPainterPath head(QPointF(50, 8));
  head.cubicTo(QPointF(74, 8), QPointF(82, 28), QPointF(78, 44));
  head.cubicTo(QPointF(74, 62), QPointF(60, 78), QPointF(50, 82));
  head.cubicTo(QPointF(40, 78), QPointF(26, 62), QPointF(22, 44));
  head.cubicTo(QPointF(18, 28), QPointF(26, 8), QPointF(50, 8));
  Fill(painter, head,
       Lit(QPointF(44, 30), 56, qRgb(252, 236, 255), qRgb(222, 188, 240), qRgb(150, 108, 186)));

  // Large, slanted, dark eyes that shine from within.
  for (const qreal side : {-1.0, 1.0}) {
    const QPointF centre(50 + side * 13, 46);
    // The almond runs from an inner corner 3 below the centre to an outer corner 5 above it.
    // Mirroring by side keeps the slant rising outward on both eyes.
    QPainterPath almond(centre + QPointF(-side * 9, 3));
    almond.cubicTo(centre + QPointF(-side * 6, -6), centre + QPointF(side * 6, -9),
                   centre + QPointF(side * 11, -5));
    almond.cubicTo(centre + QPointF(side * 8, 6), centre + QPointF(-side * 2, 8),
                   centre + QPointF(-side * 9, 3));
    Fill(painter, almond,
         Lit(centre, 10, qRgb(200, 120, 255), qRgb(90, 40, 150), qRgb(30, 12, 60)));
    // The offset is mirrored too, so both glints lie toward the nose, unlike those from Eye, which
    // are always up and to the left.
    Fill(painter, Ellipse(centre + QPointF(-side * 2, -2), 2.0, 2.0), QColor(255, 248, 255));
  }
  Fill(painter, Star(QPointF(50, 28), 4.2, 1.6, 4), QColor(255, 224, 252));
  Line(painter, Curve(QPointF(49, 56), QPointF(48, 60), QPointF(50, 61)), QColor(176, 130, 196),
       1.2);
  Line(painter, Curve(QPointF(46, 68), QPointF(50, 70), QPointF(54, 68)), QColor(220, 110, 170),
       1.8);
}

void DrawGaal(QPainter& painter) {
  // Ring and glow come before the figure so that the shoulders and head stand in front of them.
  // The glow then tints the ring, which lies near its faint outer part.
  painter.strokePath(Ellipse(QPointF(50, 36), 40, 40), QPen(QColor(255, 222, 140, 110), 3.0));
  Fill(painter, Ellipse(QPointF(50, 36), 46, 46),
       Glow(QPointF(50, 36), 46, QColor(255, 230, 160, 90)));
  Fill(painter, Polygon({{-20, 112}, {-20, 98}, {24, 84}, {76, 84}, {120, 98}, {120, 112}}),
       Lit(QPointF(40, 84), 70, qRgb(252, 248, 236), qRgb(206, 196, 170), qRgb(110, 96, 70)));
  // A tall collar edged in gold.
  Line(painter, Polygon({{30, 86}, {38, 66}, {62, 66}, {70, 86}}), QColor(226, 178, 70), 2.2);

  // The skull starts at y = -2, just above the box, and is 42 units wide against 88 high; those
  // proportions make it look long and narrow.
  QPainterPath head(QPointF(50, -2));
  head.cubicTo(QPointF(68, -2), QPointF(72, 22), QPointF(71, 44));
  head.cubicTo(QPointF(70, 64), QPointF(62, 82), QPointF(50, 86));
  head.cubicTo(QPointF(38, 82), QPointF(30, 64), QPointF(29, 44));
  head.cubicTo(QPointF(28, 22), QPointF(32, -2), QPointF(50, -2));
  Fill(painter, head,
       Lit(QPointF(44, 26), 60, qRgb(255, 250, 230), qRgb(232, 204, 146), qRgb(150, 112, 58)));

  // A thin darker contour separates the pale skin from the pale halo behind it.
  painter.strokePath(head, QPen(QColor(120, 84, 34), 1.2));
  // A crest line up the tall skull and a gold circlet with a pale gem.
  Line(painter, Curve(QPointF(50, 26), QPointF(49, 12), QPointF(50, 0)), QColor(214, 170, 84), 1.2);
  // The control at y = 22 lifts the middle of the band only to 27, which is where the gem is
  // centred. Changing this curve means moving the gem as well.
  QPainterPath circlet(QPointF(30, 32));
  circlet.quadTo(QPointF(50, 22), QPointF(70, 32));
  // The dark stroke is wider than the gold one over it (4.4 against 3.0), so 0.7 shows as an edge
  // on each side.
  painter.strokePath(circlet, QPen(QColor(70, 44, 10), 4.4, Qt::SolidLine, Qt::RoundCap));
  painter.strokePath(circlet, QPen(QBrush(MetalShine(QPointF(0, 24), QPointF(0, 32), Metal::Gold)),
                                   3.0, Qt::SolidLine, Qt::RoundCap));
  // The dark setting leaves a border of 1.2 around the gem.
  Fill(painter, Ellipse(QPointF(50, 27), 3.6, 4.4), QColor(120, 80, 20));
  Fill(painter, Ellipse(QPointF(50, 27), 2.4, 3.2), QColor(170, 232, 255));
  for (const qreal x : {40.0, 60.0}) {
    // The brows arch up, with their middle at 40.5 between ends at 42.
    Line(painter, Curve(QPointF(x - 7, 42), QPointF(x, 39), QPointF(x + 7, 42)),
         QColor(196, 156, 92), 1.2);
  }

  // Serene, lowered lids.
  for (const qreal x : {40.0, 60.0}) {
    // Here the middle sags to 50.5 between ends at 48, the reverse of the brows, and with no iris
    // or pupil painted the eyes look closed.
    Line(painter, Curve(QPointF(x - 6, 48), QPointF(x, 53), QPointF(x + 6, 48)),
         QColor(110, 76, 30), 1.8);
  }
  Line(painter, Curve(QPointF(50, 50), QPointF(49, 60), QPointF(50, 65)), QColor(184, 142, 84),
       1.3);
  Line(painter, Curve(QPointF(45, 73), QPointF(50, 74), QPointF(55, 73)), QColor(160, 104, 70),
       1.6);
}

}  // namespace artgen
