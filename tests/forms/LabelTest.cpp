// SPDX-License-Identifier: MIT
// Where a value stands beside its caption when the platform's metrics are not
// the design's: six pixels a character in the fake front end, so a space is six.
#include <gtest/gtest.h>

#include <string>

#include "FakeFrontEnd.h"
#include "forms/Label.h"

namespace {

using forms::Rect;

// The caption the next RowForm is made with.
std::string nextCaption;

// A caption at 10 and its value at 40 on one row, and a label on the next
// row that the same caption labels.
class RowForm final : public forms::TForm {
 public:
  explicit RowForm(forms::TApplication& application)
      : TForm(application),
        caption(*this, {10, 5, 20, 13}, nextCaption, {}),
        value(*this, {40, 5, 3, 13}, "", {}),
        below(*this, {20, 25, 3, 13}, "", {}) {
    value.SetLabelledBy(this->caption);
    below.SetLabelledBy(this->caption);
  }

  forms::TLabel caption;
  forms::TLabel value;
  forms::TLabel below;
};

struct RowCase {
  const char* caption;
  int valueLeft;
};

TEST(LabelTest, AValueStartsASpaceAfterItsCaptionWhenTheCaptionIsWiderThanDesigned) {
  const RowCase cases[] = {
      {"ab", 40},         // ends at 22: the design's place stands
      {"abcd", 40},       // ends at 34, a space short of 40
      {"abcde", 46},      // ends at 40: the value would touch it
      {"abcdefgh:", 70},  // ends at 64, the value would start inside it
  };
  for (const RowCase& row : cases) {
    SCOPED_TRACE(row.caption);
    FakeApplication application;
    RowForm* form = nullptr;
    nextCaption = row.caption;
    application.CreateForm(form);
    EXPECT_EQ(form->value.Bounds(), (Rect{row.valueLeft, 5, 3, 13}));
    form->value.SetCaption("word");
    EXPECT_EQ(form->value.Bounds(), (Rect{row.valueLeft, 5, 24, 13})) << "once filled";
    EXPECT_EQ(form->below.Bounds().left, 20) << "a label on another row keeps its place";
  }
}

}  // namespace
