// SPDX-License-Identifier: MIT
// A picture control repaints only when what it shows changes: the window
// reads its pictures again at every event, and most come back as they were.
#include <gtest/gtest.h>

#include <vector>

#include "FakeFrontEnd.h"
#include "forms/Image.h"

namespace {

using forms::Rect;
using forms::TImage;
using forms::TPicture;
using Pixels = std::vector<TPicture::Pixel>;

constexpr TPicture::Pixel Red = 0xFFFF0000;
constexpr TPicture::Pixel White = 0xFFFFFFFF;
constexpr TPicture::Pixel Key = 0xFFFF00FF;

class ImagesForm final : public forms::TForm {
 public:
  explicit ImagesForm(forms::TApplication& application)
      : TForm(application),
        plain(*this, {0, 0, 10, 10}, false),
        keyed(*this, {20, 0, 10, 10}, true) {}
  TImage plain;
  TImage keyed;
};

struct ReplaceCase {
  const char* name;
  bool keyed;
  TPicture shown;
  TPicture next;
  bool repaints;
  Pixels after;  // what the control shows then
};

// Two pixels side by side; in a row of one, the first is the bottom-left one.
const ReplaceCase ReplaceCases[] = {
    {"TheSamePixelsAgain", false, {2, 1, {Red, White}}, {2, 1, {Red, White}}, false, {Red, White}},
    {"OnePixelChanged", false, {2, 1, {Red, White}}, {2, 1, {Red, Red}}, true, {Red, Red}},
    {"TheSamePixelsInAnotherShape",
     false,
     {2, 1, {Red, Red}},
     {1, 2, {Red, Red}},
     true,
     {Red, Red}},
    // Compared as shown, after keying: another key colour leaves the same picture.
    {"AnotherKeyColourKeyedAway", true, {2, 1, {Key, Red}}, {2, 1, {White, Red}}, false, {0, Red}},
    {"TheKeyColourChanged", true, {2, 1, {Key, Red}}, {2, 1, {Red, Key}}, true, {0, Key}},
};

void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.name; }

class PictureReplacementTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(PictureReplacementTest, RepaintsOnlyWhenWhatItShowsChanges) {
  const ReplaceCase& c = GetParam();
  FakeApplication application;
  ImagesForm* form = nullptr;
  application.CreateForm(form);
  TImage& image = c.keyed ? form->keyed : form->plain;
  image.SetPicture(c.shown);
  application.invalidated.clear();

  image.SetPicture(c.next);
  EXPECT_EQ(application.invalidated,
            c.repaints ? std::vector<Rect>{image.Bounds()} : std::vector<Rect>{});
  EXPECT_EQ(Pixels(image.Picture().Pixels().begin(), image.Picture().Pixels().end()), c.after);
  EXPECT_EQ(image.Picture().Width(), c.next.Width());
}

INSTANTIATE_TEST_SUITE_P(Replacements, PictureReplacementTest, ::testing::ValuesIn(ReplaceCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
