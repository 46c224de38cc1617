// SPDX-License-Identifier: MIT
// The five trade symbols, each drawn into a 100x100 design box.
#pragma once

#include <QPainter>

namespace artgen {

void drawWarrior(QPainter& painter);
void drawMercenary(QPainter& painter);
void drawTrader(QPainter& painter);
void drawKorsar(QPainter& painter);
void drawPirate(QPainter& painter);

}  // namespace artgen
