// SPDX-License-Identifier: MIT
// The rules that turn clicks and pointer movements on the ten portraits into
// the current choice, the picture each portrait must show and the label texts.
// They hold the program's only changing state and return what is to be done;
// carrying it out on screen is the window's job.
#pragma once

#include <optional>
#include <vector>

#include "attitudes/AttitudeTable.h"

// Also the digit in a portrait picture's file name.
enum class PortraitState { Normal = 1, Hover = 2, Selected = 3 };

// The race group, then the profession group, each in index order 1..5.
enum class Portrait { Malok, Peleng, Man, Feyan, Gaal, Warrior, Mercenary, Trader, Korsar, Pirate };

Portrait RacePortrait(int race);              // race 1..5
Portrait ProfessionPortrait(int profession);  // profession 1..5

struct PictureChange {
  Portrait portrait;
  PortraitState state;
  bool operator==(const PictureChange&) const = default;
};

// The effects of one operation, to be carried out in order: the picture
// changes, then, when present, the texts of lblMal, lblPel, lblMan, lblFey, lblGal.
struct Effects {
  std::vector<PictureChange> pictures;
  std::optional<AttitudeWords> labels;
};

extern int SelRace;        // 0..5, 0: no race chosen yet
extern int SelProfession;  // 0..5, 0: no profession chosen yet

void ResetSelection();

// k in 1..5 for each operation.
Effects ChooseRace(int k);
Effects ChooseProfession(int k);
Effects HoverRace(int k);
Effects HoverProfession(int k);
