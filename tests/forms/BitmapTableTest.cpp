// SPDX-License-Identifier: MIT
// Every kind of bitmap file in the one table, loaded as the program loads a
// picture: shown with exactly the pixels written out for it, or refused as
// not valid.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/forms/FakeFrontEnd.h"
#include "tests/support/BitmapTable.h"

namespace {

using forms::TPicture;

class BitmapTable : public ::testing::TestWithParam<bitmap_table::Case> {};

TEST_P(BitmapTable, IsShownAsWrittenOrRefused) {
  const bitmap_table::Case& c = GetParam();
  FakeApplication application;
  application.files["graph/x.bmp"] = c.file;
  if (c.width == 0) {
    try {
      application.LoadBitmapFile("graph/x.bmp");
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "Bitmap image is not valid");
    }
    return;
  }
  const TPicture picture = application.LoadBitmapFile("graph/x.bmp");
  EXPECT_EQ(picture.Width(), c.width);
  EXPECT_EQ(picture.Height(), static_cast<int>(c.seen.size()) / c.width);
  EXPECT_EQ(std::vector<TPicture::Pixel>(picture.Pixels().begin(), picture.Pixels().end()),
            bitmap_table::OpaqueSeen(c));
}

INSTANTIATE_TEST_SUITE_P(Files, BitmapTable, ::testing::ValuesIn(bitmap_table::Cases()),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
