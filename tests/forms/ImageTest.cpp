// SPDX-License-Identifier: MIT
// A picture control repaints only when what it shows changes: the window
// reads its pictures again at every event, and most come back as they were.
// A file it loads shows as the whole file decodes, though plain 24-bit pixels
// are converted as they are read; each load reads every byte of the file
// once, in order (a small file in one call), and no more than the headers of
// a large file they refuse; a file it cannot load leaves the picture it had.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "FakeFrontEnd.h"
#include "forms/Image.h"
#include "forms/bitmap/BitmapDecoder.h"
#include "tests/support/BitmapTable.h"

namespace {

using bitmap_table::Cut;
using bitmap_table::Patched;
using bitmap_table::SeenPixels;
using bitmap_table::TrueColor;
using bitmap_writer::Bytes;
using bitmap_writer::FileOf;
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

// Two pixels side by side, or two rows of two; the first pixel of the last
// row is the bottom-left one.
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
    {"OnlyALaterRowChanged",
     true,
     {2, 2, {Red, Red, Key, White}},
     {2, 2, {Red, Red, Key, Red}},
     true,
     {Red, Red, 0, Red}},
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

constexpr const char* FeyFile = "graph/fey_1.bmp";

Pixels PixelsOf(const TImage& image) {
  return {image.Picture().Pixels().begin(), image.Picture().Pixels().end()};
}

// The file with `gap` bytes between its headers and its pixels.
Bytes WithBytesBeforeThePixels(Bytes file, std::uint8_t gap) {
  file.insert(file.begin() + 54, gap, 0xEE);
  file[2] = static_cast<std::uint8_t>(file[2] + gap);  // the file's size, small enough
  file[10] = static_cast<std::uint8_t>(file[10] + gap);
  return file;
}

// Wide enough that its pixels take several reads.
bitmap_writer::Bitmap Large() {
  bitmap_writer::Bitmap large{.width = 700, .height = 100};
  for (std::uint32_t i = 0; i < 700 * 100; ++i) large.values.push_back(i * 2654435761u >> 8);
  return large;
}

// The reads went through the file once, from its first byte to `end`.
bool ReadOnceInOrder(const Reads& reads, std::size_t end) {
  std::size_t at = 0;
  for (const auto& [from, to] : reads) {
    if (from != at) return false;
    at = to;
  }
  return at == end;
}

struct Load {
  const char* name;
  Bytes file;
};

void PrintTo(const Load& c, std::ostream* out) { *out << c.name; }

const Load Loads[] = {
    {"Plain", FileOf(TrueColor)},
    {"PlainTopDown", FileOf(bitmap_table::TopDown(TrueColor))},
    {"PlainUnderTheOldHeader", bitmap_writer::CoreFileOf(TrueColor)},
    {"PlainWithBytesBeforeThePixels", WithBytesBeforeThePixels(FileOf(TrueColor), 100)},
    {"PlainInSeveralReads", FileOf(Large())},
    {"EightBits", FileOf(bitmap_table::IndexedPicture)},
    {"ThirtyTwoBits", FileOf(bitmap_table::WithBits(TrueColor, 32))},
    {"RunLengths", bitmap_table::Rle8File(bitmap_table::Rle8Stream)},
    {"ThirtyTwoBitsInSeveralReads", FileOf(bitmap_table::WithBits(Large(), 32))},
};

class LoadTest : public ::testing::TestWithParam<Load> {};

TEST_P(LoadTest, ShowsThePixelsTheWholeFileDecodesTo) {
  const Load& c = GetParam();
  FakeApplication application;
  ImagesForm* form = nullptr;
  application.CreateForm(form);
  application.files[FeyFile] = c.file;
  application.invalidated.clear();

  form->plain.LoadFromFile(FeyFile);
  EXPECT_TRUE(ReadOnceInOrder(application.reads, c.file.size()));
  EXPECT_EQ(form->plain.Picture(), forms::DecodeBmp(c.file));
  EXPECT_EQ(application.invalidated, std::vector<Rect>{form->plain.Bounds()});
}

INSTANTIATE_TEST_SUITE_P(Files, LoadTest, ::testing::ValuesIn(Loads),
                         [](const auto& row) { return std::string(row.param.name); });

// A file of 64 KiB or less, as every portrait is, costs one call: all of it
// in one read, and no read to find its end.
TEST(LoadReads, AFileOfUpTo64KiBIsReadInOneCall) {
  for (const Load& c : Loads) {
    if (c.file.size() > 64 * 1024) continue;
    FakeApplication application;
    ImagesForm* form = nullptr;
    application.CreateForm(form);
    application.files[FeyFile] = c.file;

    form->plain.LoadFromFile(FeyFile);
    EXPECT_EQ(application.reads, (Reads{{0, c.file.size()}})) << c.name;
  }
}

struct RefusedLoad {
  const char* name;
  std::optional<Bytes> file;  // none: there is no such file
  std::size_t read;           // bytes of it read before it was refused
  const char* error;
  std::optional<std::size_t> shrunkTo = {};  // where the file ends once opened
};

void PrintTo(const RefusedLoad& c, std::ostream* out) { *out << c.name; }

const RefusedLoad RefusedLoads[] = {
    {"Missing", std::nullopt, 0, "Cannot open file \"graph/fey_1.bmp\". No such file or directory"},
    {"NotABitmap", Patched(FileOf(TrueColor), 0, {'M', 'B'}), 78, "Bitmap image is not valid"},
    // Nothing past the headers is read of a file they refuse.
    {"LargeNotABitmap", Patched(FileOf(Large()), 0, {'M', 'B'}), 138, "Bitmap image is not valid"},
    {"LargeWithTwoColourPlanes", Patched(FileOf(Large()), 26, {2}), 138,
     "Bitmap image is not valid"},
    {"TruncatedPixels", Cut(FileOf(TrueColor), FileOf(TrueColor).size() - 1), 77,
     "Bitmap image is not valid"},
    {"PlainPixelsCutWhileRead", FileOf(Large()), FileOf(Large()).size() - 1,
     "Bitmap image is not valid", FileOf(Large()).size() - 1},
    {"PixelsCutWhileRead", FileOf(bitmap_table::IndexedPicture), 77, "Bitmap image is not valid",
     FileOf(bitmap_table::IndexedPicture).size() - 1},
    {"HeadersCutWhileRead", FileOf(TrueColor), 40, "Bitmap image is not valid", 40},
    {"TwoColourPlanes", Patched(FileOf(TrueColor), 26, {2}), 78, "Bitmap image is not valid"},
};

class RefusedLoadTest : public ::testing::TestWithParam<RefusedLoad> {};

TEST_P(RefusedLoadTest, ReadsNoMoreThanItMustAndKeepsTheOldPicture) {
  const RefusedLoad& c = GetParam();
  FakeApplication application;
  ImagesForm* form = nullptr;
  application.CreateForm(form);
  if (c.file) application.files[FeyFile] = *c.file;
  if (c.shrunkTo) application.shrunk[FeyFile] = *c.shrunkTo;
  form->plain.SetPicture({1, 1, {Red}});
  application.invalidated.clear();

  try {
    form->plain.LoadFromFile(FeyFile);
    ADD_FAILURE() << "loaded";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), c.error);
  }
  EXPECT_TRUE(ReadOnceInOrder(application.reads, c.read));
  EXPECT_EQ(PixelsOf(form->plain), Pixels{Red});
  EXPECT_EQ(application.invalidated, std::vector<Rect>{});
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedLoadTest, ::testing::ValuesIn(RefusedLoads),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
