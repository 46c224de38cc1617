// SPDX-License-Identifier: MIT
// The five trade symbols, each drawn into a 100x100 design box.
#pragma once

#include <QPainter>

namespace artgen {

void DrawWarrior(QPainter& painter);
void DrawMercenary(QPainter& painter);
void DrawTrader(QPainter& painter);
void DrawKorsar(QPainter& painter);
void DrawPirate(QPainter& painter);

}  // namespace artgen
