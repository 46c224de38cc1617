// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "forms/ScreenPlacement.h"

namespace {

using forms::PlaceOnScreen;
using forms::Point;
using forms::Rect;
using forms::Size;

// Checks that a frame asked for at some point is moved only as far as needed to lie within a
// screen area, and that the area's top-left wins when the frame cannot fit. Each row of the table
// at the end runs as a test of its own through the single parameterised body.
struct Case {
  const char* what;
  Point wanted;
  Size frame;
  // The origin may be other than zero: with it at {200, 30}, a frame wanted at {147, 8} lands on
  // {200, 30}.
  Rect area;
  // For a 536 x 520 frame in 640 x 512, x is 640 - 536 = 104, while 512 - 520 = -8 is raised to
  // the top, 0.
  Point expected;
};

class ScreenPlacementTest : public testing::TestWithParam<Case> {};

TEST_P(ScreenPlacementTest, PlacesTheFrame) {
  const Case& c = GetParam();
  // The rows are instantiated without a name generator, so test names carry just an index and this
  // text tells which row failed.
  EXPECT_EQ(PlaceOnScreen(c.wanted, c.frame, c.area), c.expected) << c.what;
}

// Frames as the main window's: 536 x 529 at 1x; at 2x 1070 x 1037 pixels, which
// is 536 x 520 of the 640 x 512 a 1280 x 1024 screen has in scaled units.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenPlacementTest,
    testing::Values(
        Case{"fits: stays where asked", {147, 8}, {536, 529}, {0, 0, 1024, 768}, {147, 8}},
        Case{"fits exactly at the bottom-right",
             {488, 239},
             {536, 529},
             {0, 0, 1024, 768},
             {488, 239}},
        Case{"too far right: moves left just enough",
             {147, 8},
             {536, 300},
             {0, 0, 640, 512},
             {104, 8}},
        Case{"too low: moves up just enough", {147, 8}, {536, 529}, {0, 0, 1024, 530}, {147, 1}},
        Case{"at 2x: left just enough, up to the top",
             {147, 8},
             {536, 520},
             {0, 0, 640, 512},
             {104, 0}},
        Case{"larger than the area: at its top-left",
             {147, 8},
             {1070, 1037},
             {0, 0, 1000, 1024},
             {0, 0}},
        Case{"panels on the left and top: not under them",
             {147, 8},
             {536, 529},
             {200, 30, 824, 738},
             {200, 30}},
        Case{"asked off the top-left: brought in",
             {-20, -5},
             {536, 529},
             {0, 0, 1024, 768},
             {0, 0}}));

}  // namespace
