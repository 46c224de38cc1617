// SPDX-License-Identifier: MIT
// The ten portraits: which file, how big, where the window shows it, and what it depicts.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <array>

#include "Medallion.h"

namespace artgen {

struct Portrait {
  ::Portrait which;  // the window's portrait, which names its files
  QSize size;
  QPoint at;  // top-left in the window's client area
  FrameShape shape;
  QRgb tint;  // the field's colour behind the figure
  ArtFunction art;
};

// Races first (upper arc, left to right), then professions (lower arc, left to right).
extern const std::array<Portrait, 10> Portraits;

QImage RenderPortrait(const Portrait& portrait, PortraitState state);

}  // namespace artgen
