// SPDX-License-Identifier: MIT
// Pipes and plaques share the portraits' blue metal. The plaques carry sockets where the
// pipes meet them in the window, so the pieces read as one assembly.
#include "Decorations.h"

#include <QPainter>
#include <QPainterPath>
#include <string_view>

#include "Keying.h"
#include "Layout.h"
#include "Palette.h"
#include "Shapes.h"
#include "StrokeLetters.h"

namespace artgen {

namespace {

// Draws the pipes and plaques with antialiasing and returns them as opaque RGB32 pictures. The
// plaques and the horizontal pipe are painted on black and need no key, while the vertical pipes
// start from a transparent image and end in FlattenWithKey. Both plaques come from RenderPlaque,
// which differs by side, text and ink, and the right pipe is the left one mirrored. Collars and
// sockets use fixed offsets that must agree with the sizes and positions in Layout.h for the
// joints to meet.
QImage Blank(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// The metal disc is smaller than the dark one and shifted up and left, which leaves a shadow on
// the lower right: with radius 2.6 the dark edge is 0.3 wide at the left and 0.9 at the right.
void Bolt(QPainter& painter, QPointF centre, qreal radius) {
  painter.fillPath(Ellipse(centre, radius, radius), QColor(10, 14, 22));
  painter.fillPath(
      Ellipse(centre - QPointF(0.3, 0.3), radius - 0.6, radius - 0.6),
      MetalShine(centre - QPointF(radius, radius), centre + QPointF(radius, radius), Metal::Grey));
}

// A collar around a pipe: a band of darker metal with a bright edge.
void HorizontalBand(QPainter& painter, qreal x, qreal width, qreal height, Metal metal) {
  // The shading spans the pipe's full height, so the band seems to wrap around it.
  const QRectF band(x, 0, width, height);
  painter.fillRect(band, MetalShine(QPointF(0, 0), QPointF(0, height), metal));
  painter.fillRect(QRectF(x, 0, 1, height), QColor(8, 12, 22, 200));
  painter.fillRect(QRectF(x + width - 1, 0, 1, height), QColor(8, 12, 22, 200));
}

// The counterpart for upright pipes: it takes left and right edges instead of a width, shades
// across them, and draws its dark lines at top and bottom.
void VerticalBand(QPainter& painter, qreal y, qreal left, qreal right, qreal height, Metal metal) {
  const QRectF band(left, y, right - left, height);
  painter.fillRect(band, MetalShine(QPointF(left, 0), QPointF(right, 0), metal));
  painter.fillRect(QRectF(left, y, right - left, 1), QColor(8, 12, 22, 200));
  painter.fillRect(QRectF(left, y + height - 1, right - left, 1), QColor(8, 12, 22, 200));
}

// The name plate's pipe socket faces `pipeSide` (+1 right, -1 left); the vertical pipe
// leaves it from below at `dropX`.
QImage RenderPlaque(std::string_view text, int pipeSide, qreal dropX, const QColor& ink) {
  const QSize size = PlaqueSize;
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // What the rounded plate leaves uncovered stays black, matching the window's own black.
  image.fill(QColor(0, 0, 0));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  const qreal w = size.width();
  const qreal h = size.height();
  // The plate, painted later, overlaps the socket by 1.5 px so no seam shows: on the right the
  // socket starts at 142 and the plate ends at 143.5; on the left the socket ends at 9 and the
  // plate starts at 7.5.
  const qreal socketX = pipeSide > 0 ? w - 9 : 0;
  painter.fillRect(QRectF(socketX, 3, 9, 16),
                   MetalShine(QPointF(0, 3), QPointF(0, 19), Metal::Grey));

  const QRectF plate(pipeSide > 0 ? 0.5 : 7.5, 0.5, w - 8, h - 1);
  QPainterPath body;
  body.addRoundedRect(plate, 4, 4);
  painter.fillPath(body, MetalShine(plate.topLeft(), plate.bottomLeft(), Metal::Blue));
  painter.strokePath(body, QPen(QColor(6, 10, 20), 1.0));
  painter.setPen(QPen(QColor(150, 196, 240, 150), 1.0));
  painter.drawLine(QPointF(plate.left() + 4, 1.5), QPointF(plate.right() - 4, 1.5));

  // Offsets 2 and 17 are the edges of the pipe's top collar in RenderLeftPipe. In a picture 19 px
  // wide they mirror onto themselves, so the right pipe fits too.
  VerticalBand(painter, h - 3, dropX + 2, dropX + 17, 3, Metal::Grey);

  const QRectF window = plate.adjusted(13, 3.5, -13, -3.5);
  QPainterPath recess;
  recess.addRoundedRect(window, 2.5, 2.5);
  QLinearGradient glass(window.topLeft(), window.bottomLeft());
  glass.setColorAt(0.0, QColor(2, 6, 14));
  glass.setColorAt(1.0, QColor(12, 28, 54));
  painter.fillPath(recess, glass);
  painter.strokePath(recess, QPen(QColor(10, 22, 44), 1.0));
  painter.setPen(QPen(QColor(120, 170, 220, 110), 1.0));
  painter.drawLine(QPointF(window.left() + 2, window.bottom() + 0.5),
                   QPointF(window.right() - 2, window.bottom() + 0.5));

  for (const qreal x : {plate.left() + 6.5, plate.right() - 6.5})
    Bolt(painter, QPointF(x, h / 2), 2.6);

  // Centres the lettering by its measured bounds. Rounding and adding a half gives the shift a
  // constant fraction, 30.3 becoming 30.5, so it does not blur differently with each text's width.
  QPainterPath letters = LetterStrokes(text, 1.45);
  const QPointF offset = window.center() - letters.boundingRect().center();
  letters.translate(std::round(offset.x()) + 0.5, std::round(offset.y()) + 0.5);
  // Round and bevelled joins: the N's sharp corners would otherwise grow miter spikes.
  painter.strokePath(letters,
                     QPen(WithAlpha(ink, 70), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The sharp ink goes over the wide translucent stroke, which remains visible as a glow.
  painter.strokePath(letters, QPen(ink, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
  painter.end();
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage RenderHorizontalPipe() {
  const QSize size = HorizontalPipeSize;
  const qreal h = size.height();
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(0, 0, 0));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The body leaves the first and last pixel rows black; the collars span the full height and so
  // stand proud of it.
  painter.fillRect(QRectF(0, 1, size.width(), h - 2),
                   MetalShine(QPointF(0, 1), QPointF(0, h - 1), Metal::Blue));
  // A thin lit conduit runs inside; it shows through slots between the collars.
  for (const qreal x : {24.0, 98.0, 172.0}) {
    painter.fillRect(QRectF(x, 6, 36, 2), QColor(8, 16, 30));
    painter.fillRect(QRectF(x + 1, 6.5, 34, 1), QColor(90, 200, 250, 190));
  }
  // The last collar ends at the picture's edge, 226 + 6 = 232, so a new pipe width means moving
  // these positions.
  for (const qreal x : {0.0, 226.0}) HorizontalBand(painter, x, 6, h, Metal::Grey);
  for (const qreal x : {74.0, 152.0}) {
    HorizontalBand(painter, x, 6, h, Metal::Blue);
    Bolt(painter, QPointF(x + 3, h / 2), 1.6);
  }
  painter.end();
  return image.convertToFormat(QImage::Format_RGB32);
}

QImage RenderLeftPipe() {
  const QSize size = VerticalPipeSize;
  QImage image = Blank(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  // The body's end at y 86 is hidden by the neck, which covers 84 to 88 and in turn runs under the
  // base plate.
  painter.fillRect(QRectF(4, 0, 11, 86), MetalShine(QPointF(4, 0), QPointF(15, 0), Metal::Blue));
  painter.fillRect(QRectF(9, 14, 1, 60), QColor(90, 200, 250, 120));
  VerticalBand(painter, 0, 2, 17, 5, Metal::Grey);
  VerticalBand(painter, 40, 3, 16, 5, Metal::Blue);
  // A valve wheel on the outer side tells left from right.
  painter.fillPath(Ellipse(QPointF(2.6, 60), 2.4, 4.2), QColor(8, 12, 20));
  painter.fillPath(Ellipse(QPointF(2.6, 60), 1.6, 3.4),
                   MetalShine(QPointF(0, 56), QPointF(0, 64), Metal::Grey));

  // The grey foot: a neck and a bolted base plate.
  painter.fillRect(QRectF(5, 84, 9, 4), MetalShine(QPointF(5, 0), QPointF(14, 0), Metal::Grey));
  QPainterPath base;
  base.addRoundedRect(QRectF(1, 87.5, 17, 8), 2, 2);
  painter.fillPath(base, MetalShine(QPointF(0, 87.5), QPointF(0, 95.5), Metal::Grey));
  painter.strokePath(base, QPen(QColor(10, 12, 16), 1.0));
  for (const qreal x : {4.0, 15.0}) Bolt(painter, QPointF(x, 91.5), 1.4);
  painter.end();
  // The foot's outline stops at y 96 of 98, so the bottom corners stay uncovered and take the key.
  // WithKeyRemoved depends on that corner.
  return FlattenWithKey(image, WhiteKey);
}

// Mirroring moves whole pixels after keying, so the key colour survives exactly and the empty
// bottom-right corner becomes the bottom-left one.
QImage RenderRightPipe() { return RenderLeftPipe().mirrored(true, false); }

QImage RenderNamePlaque() {
  // The drop is the pipe's x within the plaque: 53 - 0 = 53 here, and 464 - 383 = 81 for the other
  // plaque.
  return RenderPlaque("VANDREL", 1, LeftPipeAt.x() - NamePlaqueAt.x(), QColor(150, 224, 255));
}

QImage RenderMakerPlaque() {
  return RenderPlaque("PELLORY", -1, RightPipeAt.x() - MakerPlaqueAt.x(), QColor(212, 222, 236));
}

}  // namespace artgen
