// SPDX-License-Identifier: MIT
#include "attitudes/AttitudeTable.h"

#include <cassert>
#include <string_view>

// Turns a constant table of words, one row for each pair of ranger race and profession, into
// per-race records and answers lookups from them. One FillAttitudes overload walks the table and
// hands each word to a writer; the overload without arguments supplies a writer that stores into
// Attitudes. LookupAttitudes reads Attitudes and not the table, so the fill has to run first, or
// the words come back empty.
std::array<Character, RaceCount + 1> Attitudes;

namespace {

// Both enums start at 1 so their values equal the race and profession indexes. They are unscoped,
// which lets the row check compare them with plain ints.
enum Race { Malok = 1, Peleng, Human, Feyan, Gaal };
enum Profession { Warrior = 1, Mercenary, Trader, Korsar, Pirate };

// A word's position here must match the order of Fields, since one index picks both the word and
// the member it is written to.
struct Row {
  Race race;
  Profession profession;
  std::array<std::string_view, 5> words;  // Mal, Pel, Man, Fey, Gal
};

// clang-format off
constexpr std::array<Row, RaceCount * ProfessionCount> Table = {{
  //                     Mal           Pel           Man           Fey           Gal
  {Malok,  Warrior,   {"Отличное",   "Хорошее",    "Нормальное", "Плохое",     "Плохое"}},
  {Malok,  Mercenary, {"Отличное",   "Отличное",   "Отличное",   "Враждебное", "Враждебное"}},
  {Malok,  Trader,    {"Отличное",   "Хорошее",    "Хорошее",    "Хорошее",    "Хорошее"}},
  {Malok,  Korsar,    {"Отличное",   "Хорошее",    "Нормальное", "Враждебное", "Враждебное"}},
  {Malok,  Pirate,    {"Отличное",   "Враждебное", "Нормальное", "Враждебное", "Хорошее"}},
  {Peleng, Warrior,   {"Отличное",   "Отличное",   "Нормальное", "Плохое",     "Хорошее"}},
  {Peleng, Mercenary, {"Нормальное", "Хорошее",    "Нормальное", "Нормальное", "Нормальное"}},
  {Peleng, Trader,    {"Отличное",   "Отличное",   "Нормальное", "Нормальное", "Хорошее"}},
  {Peleng, Korsar,    {"Отличное",   "Отличное",   "Нормальное", "Нормальное", "Хорошее"}},
  {Peleng, Pirate,    {"Отличное",   "Отличное",   "Плохое",     "Плохое",     "Плохое"}},
  {Human,  Warrior,   {"Хорошее",    "Плохое",     "Отличное",   "Отличное",   "Отличное"}},
  {Human,  Mercenary, {"Отличное",   "Отличное",   "Отличное",   "Отличное",   "Отличное"}},
  {Human,  Trader,    {"Плохое",     "Отличное",   "Отличное",   "Отличное",   "Отличное"}},
  {Human,  Korsar,    {"Хорошее",    "Враждебное", "Отличное",   "Отличное",   "Враждебное"}},
  {Human,  Pirate,    {"Плохое",     "Плохое",     "Отличное",   "Нормальное", "Плохое"}},
  {Feyan,  Warrior,   {"Хорошее",    "Хорошее",    "Хорошее",    "Отличное",   "Отличное"}},
  {Feyan,  Mercenary, {"Нормальное", "Нормальное", "Хорошее",    "Отличное",   "Отличное"}},
  {Feyan,  Trader,    {"Плохое",     "Хорошее",    "Хорошее",    "Отличное",   "Отличное"}},
  {Feyan,  Korsar,    {"Нормальное", "Нормальное", "Хорошее",    "Отличное",   "Плохое"}},
  {Feyan,  Pirate,    {"Враждебное", "Нормальное", "Враждебное", "Хорошее",    "Враждебное"}},
  {Gaal,   Warrior,   {"Хорошее",    "Хорошее",    "Отличное",   "Хорошее",    "Отличное"}},
  {Gaal,   Mercenary, {"Хорошее",    "Хорошее",    "Отличное",   "Хорошее",    "Отличное"}},
  {Gaal,   Trader,    {"Хорошее",    "Нормальное", "Отличное",   "Хорошее",    "Отличное"}},
  {Gaal,   Korsar,    {"Нормальное", "Нормальное", "Нормальное", "Нормальное", "Отличное"}},
  {Gaal,   Pirate,    {"Плохое",     "Плохое",     "Отличное",   "Плохое",     "Отличное"}},
}};
// clang-format on

constexpr std::array<AttitudeField, 5> Fields = {&Character::Mal, &Character::Pel, &Character::Man,
                                                 &Character::Fey, &Character::Gal};

}  // namespace

// Assigning the view copies its text into the record's string, so running this again just stores
// the same words.
void FillAttitudes() {
  FillAttitudes([](int race, AttitudeField field, int profession, std::string_view word) {
    (Attitudes[static_cast<std::size_t>(race)].*field)[static_cast<std::size_t>(profession)] = word;
  });
}

// Profession is the innermost loop, so the walk goes down one column of a race's five rows before
// it moves to the next column.
void FillAttitudes(const AttitudeWrite& write) {
  for (int race = 1; race <= RaceCount; ++race) {
    for (std::size_t field = 0; field < Fields.size(); ++field) {
      for (int profession = 1; profession <= ProfessionCount; ++profession) {
        // The rows stand race by race, each in profession order.
        const Row& row =
            Table[static_cast<std::size_t>((race - 1) * ProfessionCount + profession - 1)];
        // Race 3 with profession 2 gives (3 - 1) * 5 + 2 - 1 = 11, the Human Mercenary row. A row
        // moved out of place fails here in builds with asserts.
        assert(row.race == race && row.profession == profession && "rows in table order");
        // The view refers to a string literal, so it stays valid after the call returns.
        write(race, Fields[field], profession, row.words[field]);
      }
    }
  }
}

// Race picks the record, then the same profession slot is copied from its five fields. Race 2 with
// profession 5 gives Отличное, Отличное, Плохое, Плохое, Плохое.
AttitudeWords LookupAttitudes(int race, int profession) {
  // The "none chosen" value 0 is out of range too, so callers must rule it out first.
  assert(race >= 1 && race <= RaceCount && "race index must be 1..5");
  assert(profession >= 1 && profession <= ProfessionCount && "profession index must be 1..5");
  const Character& ranger = Attitudes[static_cast<std::size_t>(race)];
  const auto slot = static_cast<std::size_t>(profession);
  return {ranger.Mal[slot], ranger.Pel[slot], ranger.Man[slot], ranger.Fey[slot], ranger.Gal[slot]};
}
