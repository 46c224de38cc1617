// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "attitudes/SelectionRules.h"

namespace {

// Replays short scripts of clicks and hovers against the selection rules and compares what each
// step returns with what the script expects. Perform turns a step into a call, Describe turns the
// picture changes into text, and the parameterised test walks one Scenario from first step to
// last. The choice lives in the globals SelRace and SelProfession, so a step's result depends on
// the steps before it, and each scenario has to start from a filled attitude table and a cleared
// selection. Separate tests cover the reset itself and portrait numbers out of range.
constexpr PortraitState N = PortraitState::Normal;
constexpr PortraitState H = PortraitState::Hover;
constexpr PortraitState S = PortraitState::Selected;

enum class Op { RaceClick, ProfessionClick, RaceHover, ProfessionHover };

struct Step {
  Op op;
  // The portrait's number within its own group, 1 to 5, so 3 is Man for a race step and Trader for
  // a profession step.
  int k;
  // Order counts as well as content. With Korsar chosen, hovering profession 1 must give Warrior,
  // Pirate, Mercenary, Trader, Korsar. A hovered portrait that is already chosen is left out,
  // which makes the list four long.
  std::vector<PictureChange> pictures;
  // nullopt means that the step leaves the labels as they are, which differs from setting them to
  // empty words. Hovers expect it, and so does a click while the other group has no choice.
  std::optional<AttitudeWords> labels;
};

struct Scenario {
  const char* name;
  std::vector<Step> steps;
  // Zero stands for no choice in that group, as after ResetSelection.
  int selRace;  // the choice after the last step
  int selProfession;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

Effects Perform(Op op, int k) {
  switch (op) {
    case Op::RaceClick: return ChooseRace(k);
    case Op::ProfessionClick: return ChooseProfession(k);
    case Op::RaceHover: return HoverRace(k);
    case Op::ProfessionHover: return HoverProfession(k);
  }
  // Reached only by a value outside the enumerators; the cases above all return.
  return {};
}

// Both sides of a comparison pass through here, so a mismatch prints portrait names instead of raw
// structures, and a change of order shows up as different text. The state appears as its number.
std::string Describe(const std::vector<PictureChange>& pictures) {
  // Indexed by the enumerator's value, so the names have to follow the order of Portrait, races
  // first; a reordered enum would mislabel the failure messages.
  static const char* const names[] = {"Malok",   "Peleng",    "Man",    "Feyan",  "Gaal",
                                      "Warrior", "Mercenary", "Trader", "Korsar", "Pirate"};
  std::string text;
  for (const PictureChange& change : pictures) {
    text += std::string(names[static_cast<int>(change.portrait)]) + " " +
            std::to_string(static_cast<int>(change.state)) + ", ";
  }
  return text;
}

using enum Portrait;
using enum Op;

// The words run in the order Malok, Peleng, Man, Feyan, Gaal: here the Maloks and Pelengs answer
// "Отличное" and the Gaals "Хорошее". These constants must stay above Scenarios, which copies them
// while the file's globals are initialised from top to bottom.
const AttitudeWords PelengTrader = {"Отличное", "Отличное", "Нормальное", "Нормальное", "Хорошее"};
const AttitudeWords GaalMercenary = {"Хорошее", "Хорошее", "Отличное", "Хорошее", "Отличное"};
const AttitudeWords HumanMercenary = {"Отличное", "Отличное", "Отличное", "Отличное", "Отличное"};
const AttitudeWords GaalPirate = {"Плохое", "Плохое", "Отличное", "Плохое", "Отличное"};
const AttitudeWords MalokPirate = {"Отличное", "Враждебное", "Нормальное", "Враждебное", "Хорошее"};

// A click reports its whole group in fixed order, with the chosen portrait as S and the others as
// N, including those that were N before.
const std::vector<PictureChange> RacesWithPeleng = {
    {Malok, N}, {Peleng, S}, {Man, N}, {Feyan, N}, {Gaal, N}};
const std::vector<PictureChange> ProfessionsWithTrader = {
    {Warrior, N}, {Mercenary, N}, {Trader, S}, {Korsar, N}, {Pirate, N}};

// clang-format off
const Scenario Scenarios[] = {
  {"RaceThenProfessionFillsTheLabelsOnlyWhenThePairIsComplete", {
     {RaceClick,       2, RacesWithPeleng,       std::nullopt},
     {ProfessionClick, 3, ProfessionsWithTrader, PelengTrader}},
   2, 3},
  {"ProfessionThenRaceAlsoCompletesThePair", {
     {ProfessionClick, 3, ProfessionsWithTrader, std::nullopt},
     {RaceClick,       2, RacesWithPeleng,       PelengTrader}},
   2, 3},
  {"ProfessionAloneLeavesTheLabelsUntouched", {
     {ProfessionClick, 5, {{Warrior, N}, {Mercenary, N}, {Trader, N}, {Korsar, N}, {Pirate, S}}, std::nullopt}},
   0, 5},
  {"ClickingTheChosenPortraitAgainRepeatsTheEffects", {
     {ProfessionClick, 3, ProfessionsWithTrader, std::nullopt},
     {RaceClick,       2, RacesWithPeleng,       PelengTrader},
     {RaceClick,       2, RacesWithPeleng,       PelengTrader}},
   2, 3},
  {"EveryLaterClickRefillsAllFiveLabels", {
     {RaceClick,       3, {{Malok, N}, {Peleng, N}, {Man, S}, {Feyan, N}, {Gaal, N}},                std::nullopt},
     {ProfessionClick, 2, {{Warrior, N}, {Mercenary, S}, {Trader, N}, {Korsar, N}, {Pirate, N}}, HumanMercenary},
     {RaceClick,       5, {{Malok, N}, {Peleng, N}, {Man, N}, {Feyan, N}, {Gaal, S}},                GaalMercenary},
     {ProfessionClick, 5, {{Warrior, N}, {Mercenary, N}, {Trader, N}, {Korsar, N}, {Pirate, S}}, GaalPirate}},
   5, 5},
  {"HoverWithNothingChosenLightsThePortraitAndCalmsTheRest", {
     {RaceHover, 1, {{Malok, H}, {Peleng, N}, {Man, N}, {Feyan, N}, {Gaal, N}}, std::nullopt},
     {RaceHover, 5, {{Gaal, H}, {Malok, N}, {Peleng, N}, {Man, N}, {Feyan, N}}, std::nullopt}},
   0, 0},
  {"HoverOverTheChosenRaceLeavesItAlone", {
     {RaceClick, 2, RacesWithPeleng,                                      std::nullopt},
     {RaceHover, 2, {{Malok, N}, {Man, N}, {Feyan, N}, {Gaal, N}}, std::nullopt}},
   2, 0},
  {"HoverKeepsTheChosenRaceMarked", {
     {RaceClick, 5, {{Malok, N}, {Peleng, N}, {Man, N}, {Feyan, N}, {Gaal, S}}, std::nullopt},
     {RaceHover, 1, {{Malok, H}, {Peleng, N}, {Man, N}, {Feyan, N}, {Gaal, S}}, std::nullopt}},
   5, 0},
  {"ProfessionHoverRefreshesPirateRightAfterTheHoveredPortrait", {
     {ProfessionClick, 4, {{Warrior, N}, {Mercenary, N}, {Trader, N}, {Korsar, S}, {Pirate, N}}, std::nullopt},
     {ProfessionHover, 1, {{Warrior, H}, {Pirate, N}, {Mercenary, N}, {Trader, N}, {Korsar, S}}, std::nullopt},
     {ProfessionHover, 2, {{Mercenary, H}, {Pirate, N}, {Warrior, N}, {Trader, N}, {Korsar, S}}, std::nullopt},
     {ProfessionHover, 3, {{Trader, H}, {Pirate, N}, {Warrior, N}, {Mercenary, N}, {Korsar, S}}, std::nullopt},
     {ProfessionHover, 4, {{Pirate, N}, {Warrior, N}, {Mercenary, N}, {Trader, N}},              std::nullopt},
     {ProfessionHover, 5, {{Pirate, H}, {Warrior, N}, {Mercenary, N}, {Trader, N}, {Korsar, S}}, std::nullopt}},
   0, 4},
  {"HoverOverTheChosenPirateLeavesItAlone", {
     {ProfessionClick, 5, {{Warrior, N}, {Mercenary, N}, {Trader, N}, {Korsar, N}, {Pirate, S}}, std::nullopt},
     {ProfessionHover, 5, {{Warrior, N}, {Mercenary, N}, {Trader, N}, {Korsar, N}},              std::nullopt}},
   0, 5},
  {"HoversNeverTouchTheLabelsOrTheOtherGroup", {
     {RaceClick,       1, {{Malok, S}, {Peleng, N}, {Man, N}, {Feyan, N}, {Gaal, N}},                std::nullopt},
     {ProfessionClick, 5, {{Warrior, N}, {Mercenary, N}, {Trader, N}, {Korsar, N}, {Pirate, S}}, MalokPirate},
     {RaceHover,       3, {{Man, H}, {Malok, S}, {Peleng, N}, {Feyan, N}, {Gaal, N}},                std::nullopt},
     {ProfessionHover, 1, {{Warrior, H}, {Pirate, S}, {Mercenary, N}, {Trader, N}, {Korsar, N}}, std::nullopt}},
   1, 5},
};
// clang-format on

class SelectionRulesTest : public ::testing::TestWithParam<Scenario> {
 protected:
  // The table and the selection are globals that outlive a test, so a choice left by one scenario
  // would otherwise fill labels or mark portraits in the next.
  void SetUp() override {
    FillAttitudes();
    ResetSelection();
  }
};

TEST_P(SelectionRulesTest, EachStepYieldsExactlyItsEffects) {
  const Scenario& scenario = GetParam();
  for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
    const Step& step = scenario.steps[i];
    // Runs exactly once a step, since the call itself moves the selection on. The checks below are
    // EXPECTs, so a mismatch doesn't stop the later steps from being tried.
    const Effects effects = Perform(step.op, step.k);
    EXPECT_EQ(Describe(effects.pictures), Describe(step.pictures)) << "step " << i + 1;
    EXPECT_EQ(effects.labels, step.labels) << "step " << i + 1;
  }
  EXPECT_EQ(SelRace, scenario.selRace);
  EXPECT_EQ(SelProfession, scenario.selProfession);
}

// The scenario's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenarios, SelectionRulesTest, ::testing::ValuesIn(Scenarios),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SelectionReset, ClearsBothChoices) {
  FillAttitudes();
  ChooseRace(4);
  ChooseProfession(2);
  ResetSelection();
  EXPECT_EQ(SelRace, 0);
  EXPECT_EQ(SelProfession, 0);
  // A race click fills the labels as soon as a profession is chosen. No labels here shows that
  // profession 2 is really forgotten, beyond the variable reading zero.
  EXPECT_FALSE(ChooseRace(1).labels.has_value());
}

#ifndef NDEBUG
// Tries the nearest number on either side of the range, 0 and 6, once in each group. EXPECT_DEATH
// runs the call in a child process, so the selection in this one stays untouched, and it matches
// the message as a regular expression.
TEST(SelectionRulesDeathTest, AnIndexOutsideOneToFiveIsAProgrammersError) {
  EXPECT_DEATH(ChooseRace(0), "portrait number must be 1..5");
  EXPECT_DEATH(HoverProfession(6), "portrait number must be 1..5");
}
#endif

}  // namespace
