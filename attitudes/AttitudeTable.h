// SPDX-License-Identifier: MIT
// The built-in table of how each race meets a ranger at the start of the game.
// It is all the knowledge the program carries; it touches no window and no file.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

// Race index: 1 Malok, 2 Peleng, 3 Human, 4 Feyan, 5 Gaal; 0 means none chosen.
// Profession index: 1 Warrior, 2 Mercenary, 3 Trader, 4 Korsar, 5 Pirate; 0 means none.
inline constexpr int RaceCount = 5;
inline constexpr int ProfessionCount = 5;

// Attitudes met by a ranger of one race. Each field is indexed by profession;
// slot 0 is never filled and never read.
struct Character {
  std::array<std::string, ProfessionCount + 1> Mal;  // the Maloks' attitude
  std::array<std::string, ProfessionCount + 1> Pel;  // the Pelengs'
  std::array<std::string, ProfessionCount + 1> Man;  // the Humans'
  std::array<std::string, ProfessionCount + 1> Fey;  // the Feyans'
  std::array<std::string, ProfessionCount + 1> Gal;  // the Gaals'
};

// The five words for one ranger, in the order Maloks, Pelengs, Humans, Feyans, Gaals.
using AttitudeWords = std::array<std::string, 5>;

// Indexed by the ranger's own race; record 0 is never filled and never read.
extern std::array<Character, RaceCount + 1> Attitudes;

// Writes all 125 words into their slots, in the order ranger race 1..5, then
// field Mal..Gal, then profession 1..5. Called once, when the window is created.
void FillAttitudes();

// One field of a Character: &Character::Mal .. &Character::Gal.
using AttitudeField = std::array<std::string, ProfessionCount + 1> Character::*;
using AttitudeWrite =
    std::function<void(int race, AttitudeField field, int profession, std::string_view word)>;

// The writes of FillAttitudes(), in its order, each handed to `write`.
void FillAttitudes(const AttitudeWrite& write);

// race and profession in 1..5.
AttitudeWords LookupAttitudes(int race, int profession);
