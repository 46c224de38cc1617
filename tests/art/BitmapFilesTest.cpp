// Every committed bitmap is a plain 24-bit BMP of its exact size, and in each keyed one the
// bottom-left colour is used only for the see-through area around the shape.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "ArtFileReader.h"

namespace {

// Checks each listed bitmap in two passes driven by one case list. allCases feeds the header test,
// which reads raw bytes, and keyedCases filters the same list for the colour test, which loads the
// file through QImage and measures it. A new bitmap therefore needs just one entry in allCases,
// with its exact size and whether it has a see-through colour. The list comes to 36 files, 33 of
// them keyed.
struct BitmapCase {
  std::string path;
  int width;
  int height;
  bool keyed;
};

struct PortraitSize {
  const char* stem;
  int width;
  int height;
};

constexpr std::array<PortraitSize, 10> PortraitSizes{{
    {"malok", 84, 73},
    {"peleng", 88, 75},
    {"man", 89, 64},
    {"fey", 89, 75},
    {"gaal", 84, 73},
    {"_warrior", 83, 73},
    {"_merc", 88, 75},
    {"_torgash", 89, 63},
    {"_korsar", 88, 75},
    {"_pirate", 83, 73},
}};

std::vector<BitmapCase> allCases() {
  std::vector<BitmapCase> cases;
  for (const PortraitSize& portrait : PortraitSizes) {
    // Each stem stands for three files, so "malok" gives graph/malok_1.bmp to graph/malok_3.bmp,
    // which must share one size.
    for (int state = 1; state <= 3; ++state) {
      cases.push_back({std::string("graph/") + portrait.stem + "_" + std::to_string(state) + ".bmp",
                       portrait.width, portrait.height, true});
    }
  }
  cases.push_back({"graph/vandrel.bmp", 505, 497, true});
  cases.push_back({"window/builtin/TrubaHor.bmp", 232, 14, false});
  cases.push_back({"window/builtin/TrubaLeft.bmp", 19, 98, true});
  cases.push_back({"window/builtin/TrubaRight.bmp", 19, 98, true});
  cases.push_back({"window/builtin/LogoVandrel.bmp", 151, 23, false});
  cases.push_back({"window/builtin/LogoPellory.bmp", 151, 23, false});
  return cases;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BitmapCase; without it a failure would show the case as raw bytes.
void PrintTo(const BitmapCase& file, std::ostream* out) { *out << file.path; }

std::vector<BitmapCase> keyedCases() {
  std::vector<BitmapCase> cases = allCases();
  std::erase_if(cases, [](const BitmapCase& file) { return !file.keyed; });
  return cases;
}

class BitmapFile : public ::testing::TestWithParam<BitmapCase> {};
// A fixture of its own, because a TEST_P runs for every case its fixture is instantiated with, and
// unkeyed bitmaps must not meet the colour test.
class KeyedBitmapFile : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapFile, IsAnUncompressed24BitBmpOfItsSize) {
  const BitmapCase& file = GetParam();
  const std::vector<std::uint8_t> bytes = readBytes(sourcePath(file.path));
  // Stops the test before the fixed offsets below are read; the furthest read ends at byte 45.
  ASSERT_GE(bytes.size(), 54u) << file.path;
  // BMP rows are padded to a multiple of four bytes: a width of 89 needs 267 and takes 268, while
  // 84 needs 252 and stays there.
  const std::uint32_t rowSize = (static_cast<std::uint32_t>(file.width) * 3 + 3) & ~3u;

  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(le32(bytes, 2), bytes.size());
  EXPECT_EQ(le32(bytes, 10), 54u);
  EXPECT_EQ(le32(bytes, 14), 40u);
  EXPECT_EQ(le32(bytes, 18), static_cast<std::uint32_t>(file.width));
  EXPECT_EQ(le32(bytes, 22), static_cast<std::uint32_t>(file.height));  // positive: bottom-up
  EXPECT_EQ(le16(bytes, 26), 1u);
  EXPECT_EQ(le16(bytes, 28), 24u);
  EXPECT_EQ(le32(bytes, 30), 0u);  // BI_RGB
  EXPECT_EQ(le32(bytes, 38), 2835u);
  EXPECT_EQ(le32(bytes, 42), 2835u);
  EXPECT_EQ(bytes.size(), 54u + rowSize * static_cast<std::uint32_t>(file.height));
}

TEST_P(KeyedBitmapFile, KeyColourOnlySurroundsTheShape) {
  const BitmapCase& file = GetParam();
  const QImage image(QString::fromStdString(sourcePath(file.path).string()));
  ASSERT_FALSE(image.isNull()) << file.path;

  const KeyAreas areas = measureKey(image);
  // A key-coloured pixel enclosed by the shape counts in keyPixels but not in outsidePixels, so a
  // single one breaks the equality.
  EXPECT_EQ(areas.outsidePixels, areas.keyPixels) << "key pixels inside the shape of " << file.path;
  // Multiplying before dividing keeps the integer threshold close to 40%: an 84 by 73 portrait
  // gives 24528 / 10 = 2452 and needs at least 2453 opaque pixels.
  EXPECT_GT(areas.opaquePixels, image.width() * image.height() * 4 / 10) << file.path;
  EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), image.pixel(0, image.height() - 1))
      << "the middle of " << file.path << " is see-through";
}

// Turns graph/malok_1.bmp into malok_1, since test names may not contain slashes or dots. Names
// must also be unique within a suite, so two folders may not hold files of the same stem.
std::string caseName(const ::testing::TestParamInfo<BitmapCase>& info) {
  std::string name = info.param.path.substr(info.param.path.rfind('/') + 1);
  name = name.substr(0, name.rfind('.'));
  return name;
}

INSTANTIATE_TEST_SUITE_P(CommittedArt, BitmapFile, ::testing::ValuesIn(allCases()), caseName);
INSTANTIATE_TEST_SUITE_P(CommittedArt, KeyedBitmapFile, ::testing::ValuesIn(keyedCases()),
                         caseName);

}  // namespace
