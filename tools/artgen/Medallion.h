// SPDX-License-Identifier: MIT
// The frame every portrait stands in: a metal rim around a tinted field, in the three
// looks a portrait takes: calm, lit under the mouse, and chosen.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

#include "attitudes/SelectionRules.h"

namespace artgen {

enum class FrameShape { Round, Plate };

// Draws a portrait's content into a 100x100 design box; the field is already painted.
using ArtFunction = void (*)(QPainter&);

// The outline of a frame of `shape` filling `rect`.
QPainterPath FrameOutline(FrameShape shape, const QRectF& rect);

// The finished portrait, keyed with MagentaKey outside the frame.
QImage RenderMedallion(QSize size, FrameShape shape, QColor tint, ArtFunction art,
                       PortraitState state);

}  // namespace artgen
