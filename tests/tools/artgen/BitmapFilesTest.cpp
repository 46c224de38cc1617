// SPDX-License-Identifier: MIT
// Every committed bitmap is a plain 24-bit BMP of its exact size, and in each keyed one the
// bottom-left colour is used only for the see-through area around the shape, and, in the
// background, for the windows through which the pipes painted beneath it show.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "ArtFileReader.h"
#include "window/PictureFiles.h"

namespace {

// A committed picture that the window paints beneath another, at `at` in that one's pixels.
struct BeneathCase {
  // Relative to the source root, and it must also be listed in AllCases, where IsKeyed looks it
  // up.
  std::string path;
  QPoint at;
};

// One row per committed file. keyed decides whether the see-through test runs on it as well as the
// format test; an empty beneath means that no enclosed key pixel is allowed.
struct BitmapCase {
  std::string path;
  int width;
  int height;
  bool keyed;
  std::vector<BeneathCase> beneath;
};

// The window paints the three pipes first and the background over them, at these places.
constexpr QPoint BackgroundAt{11, 1};
// Subtracting BackgroundAt turns window coordinates into the background's own pixels: the
// horizontal pipe at (151, 4) lands at (140, 3).
const std::vector<BeneathCase> PipesBeneathBackground{
    {"window/builtin/TrubaHor.bmp", QPoint(151, 4) - BackgroundAt},
    {"window/builtin/TrubaRight.bmp", QPoint(464, 24) - BackgroundAt},
    {"window/builtin/TrubaLeft.bmp", QPoint(53, 24) - BackgroundAt},
};

// Every file the window reads for a portrait, at the portrait's size.
struct PortraitSize {
  Portrait portrait;
  int width;
  int height;
};

constexpr std::array<PortraitSize, 10> PortraitSizes{{
    {Portrait::Malok, 84, 73},
    {Portrait::Peleng, 88, 75},
    {Portrait::Man, 89, 64},
    {Portrait::Feyan, 89, 75},
    {Portrait::Gaal, 84, 73},
    {Portrait::Warrior, 83, 73},
    {Portrait::Mercenary, 88, 75},
    {Portrait::Trader, 89, 63},
    {Portrait::Korsar, 88, 75},
    {Portrait::Pirate, 83, 73},
}};

std::vector<BitmapCase> AllCases() {
  std::vector<BitmapCase> cases;
  for (const PortraitSize& portrait : PortraitSizes) {
    for (const PortraitState state :
         {PortraitState::Normal, PortraitState::Hover, PortraitState::Selected}) {
      cases.push_back(
          {PortraitFile(portrait.portrait, state), portrait.width, portrait.height, true, {}});
    }
  }
  cases.push_back({"graph/vandrel.bmp", 505, 497, true, PipesBeneathBackground});
  cases.push_back({"window/builtin/TrubaHor.bmp", 232, 14, false, {}});
  cases.push_back({"window/builtin/TrubaLeft.bmp", 19, 98, true, {}});
  cases.push_back({"window/builtin/TrubaRight.bmp", 19, 98, true, {}});
  cases.push_back({"window/builtin/LogoVandrel.bmp", 151, 23, false, {}});
  cases.push_back({"window/builtin/LogoPellory.bmp", 151, 23, false, {}});
  return cases;
}

void PrintTo(const BitmapCase& file, std::ostream* out) { *out << file.path; }

// Filtered from AllCases, so a new keyed picture needs adding in one place only.
std::vector<BitmapCase> KeyedCases() {
  std::vector<BitmapCase> cases = AllCases();
  std::erase_if(cases, [](const BitmapCase& file) { return !file.keyed; });
  return cases;
}

// Two fixtures let the format test cover every case while the see-through test skips the pictures
// drawn whole.
class BitmapFile : public ::testing::TestWithParam<BitmapCase> {};
class KeyedBitmapFile : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapFile, IsAnUncompressed24BitBmpOfItsSize) {
  const BitmapCase& file = GetParam();
  const std::vector<std::uint8_t> bytes = ReadBytes(SourcePath(file.path));
  // 54 bytes are the 14-byte file header and the 40-byte info header. A missing file reads as
  // empty and stops here, before the fields are indexed.
  ASSERT_GE(bytes.size(), 54u) << file.path;
  // BMP rows are padded to a multiple of four bytes: 19 pixels take 57 bytes, stored as 60.
  const std::uint32_t rowSize = (static_cast<std::uint32_t>(file.width) * 3 + 3) & ~3u;

  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(Le32(bytes, 2), bytes.size());
  EXPECT_EQ(Le32(bytes, 10), 54u);
  EXPECT_EQ(Le32(bytes, 14), 40u);
  EXPECT_EQ(Le32(bytes, 18), static_cast<std::uint32_t>(file.width));
  EXPECT_EQ(Le32(bytes, 22), static_cast<std::uint32_t>(file.height));  // positive: bottom-up
  EXPECT_EQ(Le16(bytes, 26), 1u);
  EXPECT_EQ(Le16(bytes, 28), 24u);
  EXPECT_EQ(Le32(bytes, 30), 0u);  // BI_RGB
  EXPECT_EQ(Le32(bytes, 38), 2835u);
  EXPECT_EQ(Le32(bytes, 42), 2835u);
  // Nothing may follow the pixel rows: a 19 x 98 pipe must be exactly 54 + 60 * 98 = 5934 bytes.
  EXPECT_EQ(bytes.size(), 54u + rowSize * static_cast<std::uint32_t>(file.height));
}

// A file that fails to load comes back as a null image, which the caller must test before reading
// pixels.
QImage LoadArt(const std::string& path) {
  return QImage(QString::fromStdString(SourcePath(path).string()));
}

// An unlisted path fails the running test without stopping it, and the picture then counts as
// drawn whole.
bool IsKeyed(const std::string& path) {
  for (const BitmapCase& file : AllCases())
    if (file.path == path) return file.keyed;
  ADD_FAILURE() << "no such picture: " << path;
  return false;
}

// Shows at most eight points to keep a failure message readable; a ninth turns the rest into an
// ellipsis.
std::string Listed(const std::vector<QPoint>& points) {
  std::string text;
  for (std::size_t i = 0; i < points.size() && i < 8; ++i)
    text += " (" + std::to_string(points[i].x()) + "," + std::to_string(points[i].y()) + ")";
  return points.size() > 8 ? text + " ..." : text;
}

TEST_P(KeyedBitmapFile, KeyColorOnlySurroundsTheShapeOrOpensOntoWhatLiesBeneath) {
  const BitmapCase& file = GetParam();
  const QImage image = LoadArt(file.path);
  ASSERT_FALSE(image.isNull()) << file.path;

  std::vector<Underlay> underlays;
  for (const BeneathCase& beneath : file.beneath) {
    // The null check follows at once because CompareSeeThrough reads the underlay's corner pixel.
    underlays.push_back({LoadArt(beneath.path), IsKeyed(beneath.path), beneath.at});
    ASSERT_FALSE(underlays.back().picture.isNull()) << beneath.path;
  }
  // With no underlays the mask stays empty, so every enclosed key pixel is a stray and hidden is
  // empty.
  const SeeThrough seeThrough = CompareSeeThrough(image, underlays);
  EXPECT_TRUE(seeThrough.strays.empty())
      << seeThrough.strays.size() << " key pixels inside the shape of " << file.path
      << " over nothing beneath it:" << Listed(seeThrough.strays);
  EXPECT_TRUE(seeThrough.hidden.empty())
      << file.path << " covers " << seeThrough.hidden.size()
      << " pixels of what lies beneath it:" << Listed(seeThrough.hidden);

  const KeyAreas areas = MeasureKey(image);
  // A picture that is nearly all key colour would pass the checks above, so more than 40% must be
  // opaque: for 84 x 73, more than 2452 of 6132 pixels.
  EXPECT_GT(areas.opaquePixels, image.width() * image.height() * 4 / 10) << file.path;
  EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), image.pixel(0, image.height() - 1))
      << "the middle of " << file.path << " is see-through";
}

// Drops the folder and extension, so "graph/_merc_1.bmp" becomes "_merc_1". GoogleTest needs names
// that are unique within a suite and made of letters, digits and underscores, so two files may not
// share a base name even in different folders.
std::string CaseName(const ::testing::TestParamInfo<BitmapCase>& info) {
  std::string name = info.param.path.substr(info.param.path.rfind('/') + 1);
  name = name.substr(0, name.rfind('.'));
  return name;
}

INSTANTIATE_TEST_SUITE_P(CommittedArt, BitmapFile, ::testing::ValuesIn(AllCases()), CaseName);
// The shared prefix does not clash, since the fixture name is part of the full test name.
INSTANTIATE_TEST_SUITE_P(CommittedArt, KeyedBitmapFile, ::testing::ValuesIn(KeyedCases()),
                         CaseName);

}  // namespace
