// SPDX-License-Identifier: MIT
#include "attitudes/SelectionRules.h"

#include <array>
#include <cassert>

// Keeps the chosen race and profession and works out which pictures and labels follow from a click
// or a pointer movement. Choosing stores the new index and may return labels; hovering only reads
// the choice and returns pictures alone.
int SelRace = 0;
int SelProfession = 0;

namespace {

using Order = std::array<int, 5>;

void AssertIndex([[maybe_unused]] int k) {
  assert(k >= 1 && k <= 5 && "portrait number must be 1..5");
}

PortraitState StateOf(int portrait, int selected) {
  return portrait == selected ? PortraitState::Selected : PortraitState::Normal;
}

std::optional<AttitudeWords> LabelsIfPairChosen() {
  if (SelRace == 0 || SelProfession == 0) return std::nullopt;
  return LookupAttitudes(SelRace, SelProfession);
}

Effects Choose(int& selected, int k, Portrait (*portraitOf)(int)) {
  AssertIndex(k);
  // Stored first, because StateOf and LabelsIfPairChosen below both depend on the new choice.
  selected = k;
  Effects effects;
  // Listing all five returns the previous choice to Normal: going from 2 to 4 yields 2 Normal and
  // 4 Selected.
  for (int j = 1; j <= 5; ++j) effects.pictures.push_back({portraitOf(j), StateOf(j, selected)});
  effects.labels = LabelsIfPairChosen();
  return effects;
}

// The hovered portrait first (unless it is the chosen one), then the others in `order`.
Effects Hover(int selected, int k, const Order& order, Portrait (*portraitOf)(int)) {
  AssertIndex(k);
  Effects effects;
  if (selected != k) effects.pictures.push_back({portraitOf(k), PortraitState::Hover});
  for (int j : order) {
    // A hovered portrait that is already chosen gets no entry at all, leaving four changes instead
    // of five.
    if (j != k) effects.pictures.push_back({portraitOf(j), StateOf(j, selected)});
  }
  return effects;
}

}  // namespace

Portrait RacePortrait(int race) {
  AssertIndex(race);
  return static_cast<Portrait>(race - 1);
}

Portrait ProfessionPortrait(int profession) {
  AssertIndex(profession);
  // Professions follow the five races in the enum: Warrior is 5, so profession 5 gives 9, Pirate.
  return static_cast<Portrait>(static_cast<int>(Portrait::Warrior) + profession - 1);
}

void ResetSelection() {
  SelRace = 0;
  SelProfession = 0;
}

Effects ChooseRace(int k) { return Choose(SelRace, k, RacePortrait); }

Effects ChooseProfession(int k) { return Choose(SelProfession, k, ProfessionPortrait); }

Effects HoverRace(int k) { return Hover(SelRace, k, {1, 2, 3, 4, 5}, RacePortrait); }

// The Pirate portrait is refreshed right after the hovered one.
Effects HoverProfession(int k) {
  return Hover(SelProfession, k, {5, 1, 2, 3, 4}, ProfessionPortrait);
}
