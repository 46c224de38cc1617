// SPDX-License-Identifier: MIT
// The portrait table. Races stand in round medallions, trades on cut-cornered plates.
#include "Portraits.h"

#include "ProfessionArt.h"
#include "RaceArt.h"

namespace artgen {

using enum ::Portrait;

const std::array<Portrait, 10> Portraits = {{
    {Malok, {84, 73}, {73, 150}, FrameShape::Round, qRgb(112, 52, 30), DrawMalok},
    {Peleng, {88, 75}, {126, 75}, FrameShape::Round, qRgb(34, 92, 52), DrawPeleng},
    {Man, {89, 64}, {226, 55}, FrameShape::Round, qRgb(40, 72, 124), DrawHuman},
    {Feyan, {89, 75}, {326, 75}, FrameShape::Round, qRgb(104, 52, 124), DrawFeyan},
    {Gaal, {84, 73}, {383, 150}, FrameShape::Round, qRgb(122, 100, 40), DrawGaal},
    {Warrior, {83, 73}, {73, 284}, FrameShape::Plate, qRgb(116, 30, 30), DrawWarrior},
    {Mercenary, {88, 75}, {126, 357}, FrameShape::Plate, qRgb(96, 64, 22), DrawMercenary},
    {Trader, {89, 63}, {226, 388}, FrameShape::Plate, qRgb(30, 90, 62), DrawTrader},
    {Korsar, {88, 75}, {326, 356}, FrameShape::Plate, qRgb(22, 80, 112), DrawKorsar},
    {Pirate, {83, 73}, {383, 284}, FrameShape::Plate, qRgb(92, 20, 32), DrawPirate},
}};

// The state is the only input that does not come from the row; stem and position play no part in
// the picture.
QImage RenderPortrait(const Portrait& portrait, PortraitState state) {
  return RenderMedallion(portrait.size, portrait.shape, QColor::fromRgb(portrait.tint),
                         portrait.art, state);
}

}  // namespace artgen
