// SPDX-License-Identifier: MIT
// The window's built-in bitmaps and the icon's, as the Qt front end carries
// them: each the very pixels of its file in the source tree.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "forms/qt/QtApplication.h"
#include "tests/support/PlainBitmapPixels.h"

namespace {

struct Art {
  const char* name;
  const char* file;  // in the source tree
};

void PrintTo(const Art& art, std::ostream* out) { *out << art.name; }

const Art Arts[] = {
    {"TrubaHor", "window/builtin/TrubaHor.bmp"},
    {"TrubaRight", "window/builtin/TrubaRight.bmp"},
    {"TrubaLeft", "window/builtin/TrubaLeft.bmp"},
    {"LogoVandrel", "window/builtin/LogoVandrel.bmp"},
    {"LogoPellory", "window/builtin/LogoPellory.bmp"},
    {"vandrel-16", "app/icons/vandrel-16.bmp"},
    {"vandrel-32", "app/icons/vandrel-32.bmp"},
    {"vandrel-48", "app/icons/vandrel-48.bmp"},
};

std::vector<std::uint8_t> SourceFile(const std::string& relative) {
  std::ifstream in(VANDREL_SOURCE_DIR "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class BuiltInPixels : public ::testing::TestWithParam<Art> {};

TEST_P(BuiltInPixels, AreThoseOfTheFile) {
  int argc = 1;
  char name[] = "vandrel";
  char* argv[] = {name, nullptr};
  forms::qt::QtApplication application(argc, argv);
  const forms::TPicture picture = application.BuiltInBitmap(GetParam().name);
  const PlainPixels file = ReadPlainPixels(SourceFile(GetParam().file));
  ASSERT_GT(file.width, 0) << GetParam().file;
  EXPECT_EQ(picture.Width(), file.width);
  EXPECT_EQ(picture.Height(), file.height);
  EXPECT_EQ(std::vector<std::uint32_t>(picture.Pixels().begin(), picture.Pixels().end()),
            file.pixels);
}

INSTANTIATE_TEST_SUITE_P(Art, BuiltInPixels, ::testing::ValuesIn(Arts), [](const auto& row) {
  std::string name = row.param.name;
  for (char& c : name) c = c == '-' ? '_' : c;
  return name;
});

}  // namespace
