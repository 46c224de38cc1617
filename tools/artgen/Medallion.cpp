// SPDX-License-Identifier: MIT
// Portrait frames. The field is drawn on its own layer so the hover look can lift its tones
// without touching the rim, which each state paints in its own metal.
#include "Medallion.h"

#include <algorithm>

#include "Keying.h"
#include "Palette.h"
#include "Shapes.h"

namespace artgen {

namespace {

constexpr qreal HaloRoom = 3.0;  // kept free in every state, so all states share one footprint
constexpr qreal RimWidth = 4.0;

QRectF Inset(const QRectF& rect, qreal by) { return rect.adjusted(by, by, -by, -by); }

QImage PaintField(QSize size, const QPainterPath& field, const QColor& tint, ArtFunction art) {
  QImage layer(size, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  QPainter painter(&layer);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipPath(field);

  const QRectF box = field.boundingRect();
  const qreal scale = std::min(box.width(), box.height()) / 100.0;
  painter.translate(box.center());
  painter.scale(scale, scale);
  painter.translate(-50, -50);

  QRadialGradient backdrop(QPointF(50, 36), 78);
  backdrop.setColorAt(0.0, Scaled(tint, 0.85));
  backdrop.setColorAt(0.55, Scaled(tint, 0.32));
  backdrop.setColorAt(1.0, QColor::fromRgb(EdgeShadow));
  painter.fillRect(QRectF(-80, -80, 260, 260), backdrop);
  art(painter);
  return layer;
}

// Under the mouse the whole field brightens a little, the way a lit screen would.
void Lift(QImage& layer) {
  for (int y = 0; y < layer.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
    for (int x = 0; x < layer.width(); ++x) {
      const QRgb pixel = line[x];
      const int alpha = qAlpha(pixel);
      const auto up = [alpha](int value) {
        return std::min(alpha, static_cast<int>(value * 1.22) + alpha * 16 / 255);
      };
      line[x] = qRgba(up(qRed(pixel)), up(qGreen(pixel)), up(qBlue(pixel)), alpha);
    }
  }
}

void PaintHalo(QPainter& painter, FrameShape shape, const QRectF& outer) {
  const QPainterPath outline = FrameOutline(shape, outer);
  painter.strokePath(outline, QPen(QColor(16, 56, 88), 6.0));
  painter.strokePath(outline, QPen(QColor(34, 116, 168), 4.0));
  painter.strokePath(outline, QPen(QColor(120, 214, 250), 2.0));
}

void PaintRim(QPainter& painter, FrameShape shape, const QRectF& outer, PortraitState state) {
  if (state == PortraitState::Selected) {
    // A second, thin gold line just outside the rim makes the choice obvious at a glance;
    // the dark band under it leaves no see-through gap between the two.
    painter.strokePath(FrameOutline(shape, outer), QPen(QColor(40, 26, 6), 4.0));
    painter.strokePath(FrameOutline(shape, Inset(outer, -1.4)), QPen(QColor(236, 190, 80), 1.4));
  }
  const Metal metal = state == PortraitState::Selected ? Metal::Gold
                      : state == PortraitState::Hover  ? Metal::LitBlue
                                                       : Metal::Blue;
  const QLinearGradient shine =
      MetalShine(outer.topLeft() + QPointF(outer.width() * 0.3, 0),
                 outer.bottomLeft() + QPointF(outer.width() * 0.5, 0), metal);
  painter.strokePath(FrameOutline(shape, Inset(outer, RimWidth / 2)),
                     QPen(QBrush(shine), RimWidth));
  painter.strokePath(FrameOutline(shape, Inset(outer, 0.5)), QPen(QColor(4, 8, 16, 200), 1.0));
  painter.strokePath(FrameOutline(shape, Inset(outer, RimWidth + 0.5)),
                     QPen(QColor(4, 8, 16, 220), 1.0));

  // An inner glow: cyan under the mouse, warm gold when chosen.
  if (state == PortraitState::Hover) {
    painter.strokePath(FrameOutline(shape, Inset(outer, RimWidth + 1.5)),
                       QPen(QColor(110, 210, 255, 120), 2.0));
  }
  if (state == PortraitState::Selected) {
    painter.strokePath(FrameOutline(shape, Inset(outer, RimWidth + 1.5)),
                       QPen(QColor(255, 210, 110, 110), 2.0));
  }
}

}  // namespace

QPainterPath FrameOutline(FrameShape shape, const QRectF& rect) {
  QPainterPath path;
  if (shape == FrameShape::Round) {
    path.addEllipse(rect);
    return path;
  }
  return Chamfered(rect, std::min(rect.width(), rect.height()) * 0.26);
}

QImage RenderMedallion(QSize size, FrameShape shape, QColor tint, ArtFunction art,
                       PortraitState state) {
  const QRectF outer = Inset(QRectF(QPointF(0, 0), size), HaloRoom);
  QImage field = PaintField(size, FrameOutline(shape, Inset(outer, RimWidth - 0.5)), tint, art);
  if (state == PortraitState::Hover) Lift(field);

  QImage layer(size, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    if (state == PortraitState::Hover) PaintHalo(painter, shape, outer);
    painter.drawImage(0, 0, field);
    PaintRim(painter, shape, outer, state);
  }
  return FlattenWithKey(layer, MagentaKey);
}

}  // namespace artgen
