// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "attitudes/AttitudeTable.h"
#include "tests/support/PrintedAttitudes.h"

namespace {

using printed_attitudes::Expected;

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

}  // namespace
