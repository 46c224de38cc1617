// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "attitudes/AttitudeTable.h"
#include "tests/support/PrintedAttitudes.h"

namespace {

// The table once more, one letter a word, so that a typo in the printed file,
// in the program's table or in this grid shows up as a disagreement.
// E excellent, G good, N normal, B bad, H hostile. Rows: ranger race 1..5;
// within a row, professions 1..5, each as Mal Pel Man Fey Gal.
constexpr const char* Grid[5] = {
    "EGNBB EEEHH EGGGG EGNHH EHNHG",  // Malok
    "EENBG NGNNN EENNG EENNG EEBBB",  // Peleng
    "GBEEE EEEEE BEEEE GHEEH BBENB",  // Human
    "GGGEE NNGEE BGGEE NNGEB HNHGH",  // Feyan
    "GGEGE GGEGE GNEGE NNNNE BBEBE",  // Gaal
};

std::string Word(char letter) {
  switch (letter) {
    case 'E': return "Отличное";
    case 'G': return "Хорошее";
    case 'N': return "Нормальное";
    case 'B': return "Плохое";
    case 'H': return "Враждебное";
  }
  ADD_FAILURE() << "unknown letter " << letter;
  return {};
}

// race and profession in 1..5.
AttitudeWords Expected(int race, int profession) {
  const char* cell = Grid[race - 1] + (profession - 1) * 6;
  return {Word(cell[0]), Word(cell[1]), Word(cell[2]), Word(cell[3]), Word(cell[4])};
}

class AttitudeTableTest : public ::testing::Test {
 protected:
  void SetUp() override { FillAttitudes(); }
};

TEST_F(AttitudeTableTest, EveryPairGivesThePrintedWords) {
  for (int race = 1; race <= 5; ++race) {
    for (int profession = 1; profession <= 5; ++profession) {
      EXPECT_EQ(LookupAttitudes(race, profession), Expected(race, profession))
          << "race " << race << ", profession " << profession;
    }
  }
}

TEST(PrintedAttitudesTest, TheFileHoldsTheGridsWordsInThePrintedOrder) {
  const auto rows = printed_attitudes::Rows();
  ASSERT_EQ(rows.size(), 25u);
  for (int race = 1; race <= 5; ++race) {
    for (int profession = 1; profession <= 5; ++profession) {
      const auto& cells = rows[static_cast<std::size_t>((race - 1) * 5 + profession - 1)];
      ASSERT_EQ(cells.size(), 7u);
      EXPECT_EQ(std::stoi(cells[0]), race);
      EXPECT_EQ(std::stoi(cells[1]), profession);
      EXPECT_EQ(printed_attitudes::Expected(race, profession), Expected(race, profession))
          << "race " << race << ", profession " << profession;
    }
  }
}

TEST_F(AttitudeTableTest, WordCountsOverTheWholeTable) {
  std::map<std::string, int> counts;
  for (int race = 1; race <= 5; ++race) {
    for (int profession = 1; profession <= 5; ++profession) {
      for (const std::string& word : LookupAttitudes(race, profession)) ++counts[word];
    }
  }
  const std::map<std::string, int> expected = {
      {"Отличное", 46}, {"Хорошее", 29}, {"Нормальное", 23}, {"Плохое", 16}, {"Враждебное", 11}};
  EXPECT_EQ(counts, expected);
}

TEST_F(AttitudeTableTest, ARaceMeetsItsOwnKindExcellentlyButForTwoPairs) {
  for (int race = 1; race <= 5; ++race) {
    for (int profession = 1; profession <= 5; ++profession) {
      const bool exception = (race == 2 && profession == 2) || (race == 4 && profession == 5);
      EXPECT_EQ(LookupAttitudes(race, profession)[race - 1], exception ? "Хорошее" : "Отличное")
          << "race " << race << ", profession " << profession;
    }
  }
}

TEST_F(AttitudeTableTest, UnusedSlotsStayEmpty) {
  for (const Character& ranger : Attitudes) {
    EXPECT_TRUE(ranger.Mal[0].empty() && ranger.Pel[0].empty() && ranger.Man[0].empty() &&
                ranger.Fey[0].empty() && ranger.Gal[0].empty());
  }
  for (const std::string& slot : Attitudes[0].Gal) EXPECT_TRUE(slot.empty());
}

// The filling order, recorded write by write: all of a ranger race before the
// next race, and within it the Maloks' five professions, then the Pelengs'...
TEST(AttitudeFillingTest, WritesRaceByRaceThenFieldByFieldThenProfessionByProfession) {
  struct Write {
    int race;
    AttitudeField field;
    int profession;
    std::string word;
    bool operator==(const Write&) const = default;
  };
  std::vector<Write> written;
  FillAttitudes([&](int race, AttitudeField field, int profession, std::string_view word) {
    written.push_back({race, field, profession, std::string(word)});
  });
  ASSERT_EQ(written.size(), 125u);
  const std::pair<std::size_t, Write> points[] = {
      {0, {1, &Character::Mal, 1, "Отличное"}},  // Malok warrior, as the Maloks see him
      {1, {1, &Character::Mal, 2, "Отличное"}},  // the next profession, same field
      {4, {1, &Character::Mal, 5, "Отличное"}},
      {5, {1, &Character::Pel, 1, "Хорошее"}},    // the next field
      {24, {1, &Character::Gal, 5, "Хорошее"}},   // the last of the Malok ranger
      {25, {2, &Character::Mal, 1, "Отличное"}},  // the next race
      {62, {3, &Character::Man, 3, "Отличное"}},
      {124, {5, &Character::Gal, 5, "Отличное"}},
  };
  for (const auto& [at, expected] : points) {
    EXPECT_TRUE(written[at] == expected)
        << "write " << at << " is race " << written[at].race << ", profession "
        << written[at].profession << ", " << written[at].word;
  }
  const AttitudeField fields[] = {&Character::Mal, &Character::Pel, &Character::Man,
                                  &Character::Fey, &Character::Gal};
  std::set<std::tuple<int, long, int>> slots;
  for (const Write& write : written) {
    slots.emplace(write.race, std::find(std::begin(fields), std::end(fields), write.field) - fields,
                  write.profession);
  }
  EXPECT_EQ(slots.size(), 125u) << "each slot written once";
}

}  // namespace
