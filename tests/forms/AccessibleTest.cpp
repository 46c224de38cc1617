// SPDX-License-Identifier: MIT
// What the forms core tells assistive tools: which controls they see and as
// what, how a press reaches a control, and the news a front end passes on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FakeFrontEnd.h"
#include "forms/Image.h"
#include "forms/Label.h"

namespace {

using forms::AccessibleChange;
using forms::AccessibleRole;
using forms::AccessibleStates;
using forms::TImage;
using forms::TLabel;

// A background and a decoration without handlers, a portrait that answers
// clicks, a caption and the value it labels.
class Panel final : public forms::TForm {
 public:
  explicit Panel(forms::TApplication& application)
      : TForm(application),
        background(*this, {0, 0, 100, 100}, true),
        portrait(*this, {10, 10, 30, 30}, true),
        caption(*this, {10, 50, 20, 13}, "Side:", {}),
        value(*this, {40, 50, 3, 13}, "", {}),
        decoration(*this, {0, 0, 10, 5}, false) {
    portrait.OnClick = [this] { ++clicks; };
    portrait.Describe("Left", "side");
    // Ties the value to the caption in front of it, which is what lets an announcement say "Side:
    // up" instead of a bare "up".
    value.SetLabelledBy(caption);
  }

  // Members are built in the order they are declared here, and the tests rely on it: the
  // decoration comes after the background it overlaps, and the tools' default list runs portrait,
  // caption, value.
  TImage background;
  TImage portrait;
  TLabel caption;
  TLabel value;
  TImage decoration;
  int clicks = 0;
};

class AccessibleTest : public ::testing::Test {
 protected:
  // CreateForm fills the pointer in the constructor's body, after the nullptr initialiser below
  // has run. GoogleTest builds a new fixture for each test, so clicks, news and announcements
  // start out empty.
  AccessibleTest() { application.CreateForm(panel); }
  FakeApplication application;
  Panel* panel = nullptr;
};

TEST_F(AccessibleTest, ToolsSeeThePortraitAndTheLabelsButNoPictureWithoutHandlers) {
  // Compares addresses in sequence, so this pins the order of the controls as well as which ones
  // are listed.
  EXPECT_EQ(panel->AccessibleControls(), (std::vector<const forms::TControl*>{
                                             &panel->portrait, &panel->caption, &panel->value}));
  EXPECT_EQ(panel->background.Role(), AccessibleRole::None);
  EXPECT_EQ(panel->decoration.Role(), AccessibleRole::None);

  EXPECT_EQ(panel->portrait.Role(), AccessibleRole::Button);
  EXPECT_EQ(panel->portrait.AccessibleName(), "Left");
  EXPECT_EQ(panel->portrait.AccessibleDescription(), "side");
  EXPECT_EQ(panel->portrait.LabelledBy(), nullptr);

  EXPECT_EQ(panel->caption.Role(), AccessibleRole::Label);
  EXPECT_EQ(panel->caption.AccessibleName(), "Side:");
  EXPECT_EQ(panel->value.LabelledBy(), &panel->caption);
  panel->value.SetCaption("up");
  EXPECT_EQ(panel->value.AccessibleName(), "up") << "a label's name is its text as it stands";
}

TEST_F(AccessibleTest, AReadingOrderTakesThePlaceOfPaintOrder) {
  // The decoration is named on purpose: a reading order sets the sequence but can't bring in a
  // control whose role is None.
  panel->ReadingOrder = {&panel->caption, &panel->value, &panel->decoration, &panel->portrait};
  EXPECT_EQ(panel->AccessibleControls(),
            (std::vector<const forms::TControl*>{&panel->caption, &panel->value, &panel->portrait}))
      << "still without the decoration";
}

TEST_F(AccessibleTest, AHitTestFindsWhatTheMouseWouldReachWhenToolsSeeIt) {
  EXPECT_EQ(panel->AccessibleAt({20, 20}), &panel->portrait);
  EXPECT_EQ(panel->AccessibleAt({15, 55}), &panel->caption);
  EXPECT_EQ(panel->AccessibleAt({80, 80}), nullptr) << "the background";
  // The point lies in both the decoration (0..10 by 0..5) and the background; neither has a role,
  // so the search ends with nothing.
  EXPECT_EQ(panel->AccessibleAt({5, 2}), nullptr) << "the decoration, over the background";
  EXPECT_EQ(panel->AccessibleAt({150, 150}), nullptr) << "outside";
}

TEST_F(AccessibleTest, APressIsAClickWhateverTheMouseHolds) {
  panel->Press(panel->portrait);
  EXPECT_EQ(panel->clicks, 1);

  // The mouse holds the capture for the background; the press goes through
  // and the mouse's own click still follows its rule.
  panel->MouseDown({80, 80}, forms::MouseButton::Left);
  panel->Press(panel->portrait);
  // The button is released over the portrait, but the capture belongs to the background, so this
  // must not count as a portrait click. The total stays at the two presses; a third would mean
  // that the capture was lost.
  panel->MouseUp({20, 20}, forms::MouseButton::Left);
  EXPECT_EQ(panel->clicks, 2);

  panel->Press(panel->caption);  // no handler: nothing happens
  EXPECT_EQ(panel->clicks, 2);
}

// The failure goes on to the front end's guard, as a failing click's does.
TEST_F(AccessibleTest, AFailingPressFailsAsAFailingClickDoes) {
  panel->portrait.OnClick = [] { throw std::runtime_error("Bitmap image is not valid"); };
  EXPECT_THROW(panel->Press(panel->portrait), std::runtime_error);
  panel->MouseDown({20, 20}, forms::MouseButton::Left);
  EXPECT_THROW(panel->MouseUp({20, 20}, forms::MouseButton::Left), std::runtime_error);
  EXPECT_TRUE(application.errorBoxes.empty()) << "the form catches nothing";
}

TEST_F(AccessibleTest, OnlyACaptionThatLabelsAnotherIsReadWithinIt) {
  EXPECT_TRUE(panel->ReadWithinAnother(panel->caption));
  EXPECT_FALSE(panel->ReadWithinAnother(panel->value));
  EXPECT_FALSE(panel->ReadWithinAnother(panel->portrait));
  EXPECT_FALSE(panel->ReadWithinAnother(panel->background));
}

TEST_F(AccessibleTest, AnEmptyLabelIsPassedOverUntilItHasAWord) {
  // Hidden follows the text: the value starts with an empty caption and shows up once it has one,
  // with no call to SetStates.
  EXPECT_TRUE(panel->value.States().hidden);
  EXPECT_FALSE(panel->caption.States().hidden);
  panel->value.SetCaption("up");
  EXPECT_FALSE(panel->value.States().hidden);
  EXPECT_FALSE(panel->portrait.States().hidden);
}

TEST_F(AccessibleTest, AnAnnouncementSaysEachValueAfterItsCaptionAndSkipsTheSilent) {
  const struct {
    const char* value;
    std::vector<std::string> announced;
  } cases[] = {
      {"up", {"Left, Side: up"}}, {"", {"Left"}},  // an empty value is not said, nor is its caption
  };
  for (const auto& row : cases) {
    application.announced.clear();
    panel->value.SetCaption(row.value);
    // The parts are joined into one announcement, not sent one by one: "Left", then the caption
    // "Side:" and the value "up", give "Left, Side: up".
    panel->Announce({&panel->portrait, &panel->value});
    EXPECT_EQ(application.announced, row.announced) << row.value;
  }
  application.announced.clear();
  // The value is still empty from the last row above, so taking away the portrait's name leaves
  // both controls silent. Reordering the rows would break this check.
  panel->portrait.Describe("", "side");
  panel->Announce({&panel->portrait, &panel->value});
  EXPECT_TRUE(application.announced.empty()) << "nothing to say is not an announcement";
}

TEST_F(AccessibleTest, TheFrontEndHearsOfEachRealChangeOnce) {
  const AccessibleStates chosen{.checkable = true, .checked = true};
  // Going from empty to "up" changes two things, the name and the hidden state, and so makes two
  // pieces of news in that order. The repeat below makes none.
  panel->value.SetCaption("up");
  panel->value.SetCaption("up");
  panel->portrait.SetStates(chosen);
  panel->portrait.SetStates(chosen);
  // SetStates replaces the whole set, so leaving out checked clears it; that is a real change and
  // is reported.
  panel->portrait.SetStates({.checkable = true, .hot = true});
  EXPECT_EQ(panel->portrait.States(), (AccessibleStates{.checkable = true, .hot = true}));
  // Seven setter calls would be too many to expect here: of the five made, the two repeats are
  // silent and the first counts twice, which gives four entries.
  EXPECT_EQ(application.accessibleNews,
            (AccessibleNews{{&panel->value, AccessibleChange::Name},
                            {&panel->value, AccessibleChange::States},
                            {&panel->portrait, AccessibleChange::States},
                            {&panel->portrait, AccessibleChange::States}}));
}

}  // namespace
