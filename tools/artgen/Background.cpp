// SPDX-License-Identifier: MIT
// The backdrop. The ten portrait centres lie close to one circle, so a single orbit rail
// through them ties the upper and lower arcs together; each portrait gets a socket on it.
#include "Background.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

#include "Decorations.h"
#include "Keying.h"
#include "Layout.h"
#include "Palette.h"
#include "Portraits.h"
#include "Shapes.h"

namespace artgen {

namespace {

constexpr qreal CornerCut = 18.0;

// Stars must land in the same places on every run, hence our own generator with a fixed start.
class XorShift {
 public:
  explicit XorShift(std::uint32_t start) : state_(start) {}
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  int Below(int limit) { return static_cast<int>(Next() % static_cast<std::uint32_t>(limit)); }

 private:
  std::uint32_t state_;
};

QRectF OnBackground(QPoint at, QSize size) {
  return QRectF(QPointF(at - BackgroundAt), QSizeF(size));
}

QRectF CaptionArea() {
  return QRectF(QPointF(CaptionTopLeft - BackgroundAt), QPointF(CaptionBottomRight - BackgroundAt))
      .adjusted(-12, -12, 12, 12);
}

struct Orbit {
  QPointF centre;
  qreal radius;
};

Orbit OrbitThroughPortraits() {
  QPointF sum;
  for (const Portrait& portrait : Portraits)
    sum += OnBackground(portrait.at, portrait.size).center();
  const QPointF centre = sum / static_cast<qreal>(Portraits.size());
  qreal radius = 0;
  for (const Portrait& portrait : Portraits) {
    const QPointF d = OnBackground(portrait.at, portrait.size).center() - centre;
    radius += std::hypot(d.x(), d.y());
  }
  return {centre, radius / static_cast<qreal>(Portraits.size())};
}

void PaintSpace(QPainter& painter, const QRectF& area) {
  QLinearGradient depth(area.topLeft(), area.bottomLeft());
  depth.setColorAt(0.0, QColor(8, 14, 30));
  depth.setColorAt(1.0, QColor(3, 5, 12));
  painter.fillRect(area, depth);
  painter.fillRect(area, Glow(QPointF(70, 440), 190, QColor(40, 30, 90, 60)));
  painter.fillRect(area, Glow(QPointF(450, 60), 170, QColor(20, 60, 110, 60)));
}

void PaintStars(QPainter& painter, const QRectF& area) {
  XorShift random(0x56414E44u);
  const QRectF quiet = CaptionArea().adjusted(-10, -10, 10, 10);
  for (int i = 0; i < 320; ++i) {
    // Separate statements: argument evaluation order would make the sky compiler-dependent.
    const int x = random.Below(static_cast<int>(area.width()));
    const int y = random.Below(static_cast<int>(area.height()));
    const QPointF at(x, y);
    const int brightness = 50 + random.Below(120);
    const int tint = random.Below(3);
    if (quiet.contains(at)) continue;
    const QColor color(brightness - 10 * tint, brightness,
                       std::min(255, brightness + 20 + 10 * tint));
    painter.fillRect(QRectF(at, QSizeF(1, 1)), color);
    if (i % 40 == 0)
      painter.fillRect(QRectF(at - QPointF(3, 3), QSizeF(7, 7)),
                       Glow(at + QPointF(0.5, 0.5), 3.5, WithAlpha(color, 150)));
  }
}

void PaintOrbit(QPainter& painter, const Orbit& orbit) {
  const QPointF c = orbit.centre;
  const qreal r = orbit.radius;
  painter.strokePath(Ellipse(c, r + 30, r + 30), QPen(QColor(26, 44, 76, 120), 1.0, Qt::DashLine));
  painter.strokePath(Ellipse(c, r - 36, r - 36), QPen(QColor(24, 40, 70, 110), 1.0));
  painter.strokePath(Ellipse(c, r, r), QPen(QColor(10, 20, 40), 9.0));
  painter.strokePath(Ellipse(c, r - 4, r - 4), QPen(QColor(46, 82, 134), 1.2));
  painter.strokePath(Ellipse(c, r + 4, r + 4), QPen(QColor(40, 70, 118), 1.2));
  painter.strokePath(Ellipse(c, r, r), QPen(QColor(60, 150, 210, 70), 1.0));
  painter.setPen(QPen(QColor(52, 92, 148), 1.0));
  for (int degree = 0; degree < 360; degree += 6) {
    const qreal a = degree * std::numbers::pi / 180.0;
    const QPointF dir(std::cos(a), std::sin(a));
    painter.drawLine(c + dir * (r - 3), c + dir * (r + 3));
  }
}

void PaintSockets(QPainter& painter) {
  for (const Portrait& portrait : Portraits) {
    const QRectF place = OnBackground(portrait.at, portrait.size);
    painter.fillRect(place.adjusted(-8, -8, 8, 8),
                     Glow(place.center(), place.width() * 0.62, QColor(40, 110, 180, 70)));
    const QPainterPath socket = FrameOutline(portrait.shape, place.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.fillPath(socket, QColor(4, 7, 14));
    painter.strokePath(socket, QPen(QColor(40, 74, 120), 1.0));
  }
}

// A faint glass pane where the program writes the attitudes: dark, with only corner marks.
void PaintCaptionPane(QPainter& painter) {
  const QRectF pane = CaptionArea();
  QPainterPath glass;
  glass.addRoundedRect(pane, 6, 6);
  painter.fillPath(glass, QColor(2, 4, 10, 200));
  painter.strokePath(glass, QPen(QColor(22, 38, 64), 1.0));
  painter.setPen(QPen(QColor(64, 120, 180), 1.4));
  constexpr qreal arm = 10;
  for (const QPointF corner :
       {pane.topLeft(), pane.topRight(), pane.bottomLeft(), pane.bottomRight()}) {
    const qreal dx = corner.x() < pane.center().x() ? 1 : -1;
    const qreal dy = corner.y() < pane.center().y() ? 1 : -1;
    const QPointF at = corner + QPointF(dx * 2, dy * 2);
    painter.drawLine(at, at + QPointF(dx * arm, 0));
    painter.drawLine(at, at + QPointF(0, dy * arm));
  }
}

// A row of indicator lamps low on the panel, a quiet sign that the console is live.
void PaintStatusLamps(QPainter& painter) {
  const qreal centreX = BackgroundSize.width() / 2.0;
  const qreal y = BackgroundSize.height() - 22.0;
  QPainterPath slot;
  slot.addRoundedRect(QRectF(centreX - 40, y - 4, 80, 8), 4, 4);
  painter.fillPath(slot, QColor(2, 4, 9));
  painter.strokePath(slot, QPen(QColor(34, 60, 98), 1.0));
  for (int i = -3; i <= 3; ++i) {
    const QPointF lamp(centreX + i * 10, y);
    const bool lit = i == 0;
    painter.fillPath(Ellipse(lamp, 5, 5),
                     Glow(lamp, 5, lit ? QColor(90, 210, 255, 170) : QColor(40, 90, 150, 70)));
    painter.fillPath(Ellipse(lamp, 1.6, 1.6), lit ? QColor(190, 240, 255) : QColor(50, 96, 150));
  }
}

// Where a pipe's foot plate (as RenderLeftPipe draws it) sits on the backdrop.
QRectF PipeFoot(QPoint pipe) {
  return OnBackground(pipe, VerticalPipeSize).adjusted(1, 87.5, -1, -2.5);
}

// Each vertical pipe's foot rests in a cradle braced to the side of the frame; the pipe
// itself lies beneath the backdrop and shows through its window, so only the cradle's
// cheeks and shelf around the foot are ours to draw.
void PaintPipeMounts(QPainter& painter) {
  for (const QPoint pipe : {LeftPipeAt, RightPipeAt}) {
    const QRectF foot = PipeFoot(pipe);
    const QRectF cradle = foot.adjusted(-3, 2, 3, 4);
    const bool onLeft = pipe.x() < WindowSize.width() / 2;
    const qreal strutFrom = onLeft ? 5 : cradle.right();
    const qreal strutTo = onLeft ? cradle.left() : BackgroundSize.width() - 5;
    const qreal strutY = cradle.bottom() - 6;
    painter.fillRect(QRectF(strutFrom, strutY, strutTo - strutFrom, 5),
                     MetalShine(QPointF(0, strutY), QPointF(0, strutY + 5), Metal::Blue));
    painter.fillRect(QRectF(strutFrom, strutY + 5, strutTo - strutFrom, 1), QColor(2, 4, 8, 160));
    QPainterPath block;
    block.addRoundedRect(cradle, 2, 2);
    painter.fillPath(block, MetalShine(cradle.topLeft(), cradle.bottomLeft(), Metal::Grey));
    painter.strokePath(block, QPen(QColor(6, 10, 18), 1.0));
    painter.fillRect(QRectF(cradle.left() + 3, cradle.bottom(), cradle.width() - 6, 2),
                     QColor(2, 4, 8, 160));
    // A short neck closes the one-pixel gap between the plaque's collar and the pipe's top.
    const QRectF top = OnBackground(pipe, VerticalPipeSize);
    painter.fillRect(
        QRectF(top.left() + 5, top.top() - 3, 9, 3),
        MetalShine(QPointF(top.left() + 5, 0), QPointF(top.left() + 14, 0), Metal::Grey));
  }
}

// The rail takes the place of the frame's top rim between the plaques: the rim is cut back
// to a dark lip above it, and the rail casts a soft shadow onto the panel below.
void PaintTopRail(QPainter& painter) {
  const QRectF rail = OnBackground(HorizontalPipeAt, HorizontalPipeSize);
  painter.fillRect(QRectF(rail.left(), 0, rail.width(), rail.top()), QColor(6, 10, 20));
  QLinearGradient shade(QPointF(0, rail.bottom()), QPointF(0, rail.bottom() + 4));
  shade.setColorAt(0.0, QColor(0, 0, 0, 200));
  shade.setColorAt(1.0, QColor(0, 0, 0, 0));
  painter.fillRect(QRectF(rail.left(), rail.bottom(), rail.width(), 4), shade);
}

// The pipes are painted before the backdrop, so they show only where it is see-through:
// exactly where each pipe is opaque, taken from the pipes' own renderings.
std::vector<bool> PipeWindows() {
  std::vector<bool> open(static_cast<std::size_t>(BackgroundSize.width() * BackgroundSize.height()),
                         false);
  const auto cut = [&open](const QImage& pipe, QPoint at, std::optional<QRgb> key) {
    const QPoint origin = at - BackgroundAt;
    for (int y = 0; y < pipe.height(); ++y) {
      for (int x = 0; x < pipe.width(); ++x) {
        const QPoint p = origin + QPoint(x, y);
        if (!QRect(QPoint(0, 0), BackgroundSize).contains(p)) continue;
        if (key && pipe.pixel(x, y) == *key) continue;
        open[static_cast<std::size_t>(p.y() * BackgroundSize.width() + p.x())] = true;
      }
    }
  };
  cut(RenderHorizontalPipe(), HorizontalPipeAt, std::nullopt);
  cut(RenderLeftPipe(), LeftPipeAt, WhiteKey);
  cut(RenderRightPipe(), RightPipeAt, WhiteKey);
  return open;
}

void PaintFrame(QPainter& painter, const QRectF& area) {
  const QPainterPath rim = Chamfered(area.adjusted(3, 3, -3, -3), CornerCut - 1.2);
  painter.strokePath(rim,
                     QPen(QBrush(MetalShine(area.topLeft(), area.bottomLeft(), Metal::Blue)), 6.0));
  painter.strokePath(Chamfered(area.adjusted(0.5, 0.5, -0.5, -0.5), CornerCut),
                     QPen(QColor(6, 10, 20), 1.0));
  painter.strokePath(Chamfered(area.adjusted(6.5, 6.5, -6.5, -6.5), CornerCut - 2.6),
                     QPen(QColor(6, 10, 20), 1.0));
  painter.strokePath(Chamfered(area.adjusted(7.5, 7.5, -7.5, -7.5), CornerCut - 3.1),
                     QPen(QColor(60, 110, 170, 90), 1.0));
}

}  // namespace

QImage RenderBackground() {
  QImage image(BackgroundSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const QRectF area(QPointF(0, 0), QSizeF(BackgroundSize));
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(Chamfered(area, CornerCut));
    PaintSpace(painter, area);
    PaintStars(painter, area);
    PaintOrbit(painter, OrbitThroughPortraits());
    PaintSockets(painter);
    PaintCaptionPane(painter);
    PaintStatusLamps(painter);
    painter.setClipping(false);
    PaintFrame(painter, area);
    PaintTopRail(painter);
    PaintPipeMounts(painter);
  }
  QImage keyed = FlattenWithKey(image, MagentaKey);
  const std::vector<bool> open = PipeWindows();
  for (int y = 0; y < keyed.height(); ++y) {
    for (int x = 0; x < keyed.width(); ++x) {
      if (open[static_cast<std::size_t>(y * keyed.width() + x)]) keyed.setPixel(x, y, MagentaKey);
    }
  }
  return keyed;
}

}  // namespace artgen
