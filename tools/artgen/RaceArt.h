// SPDX-License-Identifier: MIT
// The five race faces, each drawn into a 100x100 design box.
#pragma once

#include <QPainter>

namespace artgen {

void drawMalok(QPainter& painter);
void drawPeleng(QPainter& painter);
void drawHuman(QPainter& painter);
void drawFeyan(QPainter& painter);
void drawGaal(QPainter& painter);

}  // namespace artgen
