// SPDX-License-Identifier: MIT
// The five race faces, each drawn into a 100x100 design box.
#pragma once

#include <QPainter>

namespace artgen {

void DrawMalok(QPainter& painter);
void DrawPeleng(QPainter& painter);
void DrawHuman(QPainter& painter);
void DrawFeyan(QPainter& painter);
void DrawGaal(QPainter& painter);

}  // namespace artgen
