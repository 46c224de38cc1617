// SPDX-License-Identifier: MIT
// A picture control repaints only when what it shows changes: the window
// reads its pictures again at every event, and most come back as they were.
// A file it loads shows as far as the control does, as that part of the
// whole file's picture, keyed on the whole picture's bottom-left pixel. Each
// load reads its file in order, no byte twice (a small file in one call):
// of a large file what the part that shows needs, and no more than the
// headers of one they refuse. A file read as it was last time is read but
// not decoded; a file it cannot load leaves the picture it had.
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

// How many bytes the reads read, when each began at or after the end of the
// one before, the first at the file's first byte; none otherwise.
std::optional<std::size_t> BytesReadInOrder(const Reads& reads) {
  std::size_t at = 0;
  std::size_t read = 0;
  for (const auto& [from, to] : reads) {
    if (from < at || (read == 0 && from != 0)) return std::nullopt;
    read += to - from;
    at = to;
  }
  return read;
}

struct Load {
  const char* name;
  Bytes file;
  std::size_t read;  // bytes of it read
};

// The part of `whole` from its top-left corner that a control of that size shows.
void ExpectPartOf(const TPicture& part, const TPicture& whole, int width, int height) {
  ASSERT_EQ(part.Width(), std::min(whole.Width(), width));
  ASSERT_EQ(part.Height(), std::min(whole.Height(), height));
  for (int y = 0; y < part.Height(); ++y) {
    for (int x = 0; x < part.Width(); ++x)
      EXPECT_EQ(part.At(x, y), whole.At(x, y)) << x << "," << y;
  }
  EXPECT_EQ(part.TransparentColor(), whole.TransparentColor());
}

void PrintTo(const Load& c, std::ostream* out) { *out << c.name; }

// Large() shows its top ten rows, each 700 pixels of three or four bytes:
// stored last, they are read after the headers, which hold the bottom-left
// pixel; stored first (top-down), they follow on from the headers and the
// bottom-left pixel is read after them.
const Load Loads[] = {
    {"Plain", FileOf(TrueColor), FileOf(TrueColor).size()},
    {"PlainTopDown", FileOf(bitmap_table::TopDown(TrueColor)),
     FileOf(bitmap_table::TopDown(TrueColor)).size()},
    {"PlainUnderTheOldHeader", bitmap_writer::CoreFileOf(TrueColor),
     bitmap_writer::CoreFileOf(TrueColor).size()},
    {"PlainWithBytesBeforeThePixels", WithBytesBeforeThePixels(FileOf(TrueColor), 100),
     FileOf(TrueColor).size() + 100},
    {"PlainLarge", FileOf(Large()), 138 + 10 * 2100},
    {"PlainLargeTopDown", FileOf(bitmap_table::TopDown(Large())), 54 + 10 * 2100 + 3},
    {"EightBits", FileOf(bitmap_table::IndexedPicture),
     FileOf(bitmap_table::IndexedPicture).size()},
    {"ThirtyTwoBits", FileOf(bitmap_table::WithBits(TrueColor, 32)),
     FileOf(bitmap_table::WithBits(TrueColor, 32)).size()},
    {"RunLengths", bitmap_table::Rle8File(bitmap_table::Rle8Stream),
     bitmap_table::Rle8File(bitmap_table::Rle8Stream).size()},
    {"ThirtyTwoBitsLarge", FileOf(bitmap_table::WithBits(Large(), 32)), 138 + 10 * 2800},
};

class LoadTest : public ::testing::TestWithParam<Load> {};

TEST_P(LoadTest, ShowsThePartOfThePictureTheWholeFileDecodesTo) {
  const Load& c = GetParam();
  FakeApplication application;
  ImagesForm* form = nullptr;
  application.CreateForm(form);
  application.files[FeyFile] = c.file;
  application.invalidated.clear();

  form->plain.LoadFromFile(FeyFile);
  EXPECT_EQ(BytesReadInOrder(application.reads), c.read);
  ExpectPartOf(form->plain.Picture(), forms::DecodeBmp(c.file), 10, 10);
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
  std::size_t read;           // bytes of it read, in order, before it was refused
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
    // Its headers and all but the last byte of the ten rows that show.
    {"PlainPixelsCutWhileRead", FileOf(Large()), 138 + 10 * 2100 - 1, "Bitmap image is not valid",
     FileOf(Large()).size() - 1},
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
  EXPECT_EQ(BytesReadInOrder(application.reads), c.read);
  EXPECT_EQ(PixelsOf(form->plain), Pixels{Red});
  EXPECT_EQ(application.invalidated, std::vector<Rect>{});
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedLoadTest, ::testing::ValuesIn(RefusedLoads),
                         [](const auto& row) { return std::string(row.param.name); });

// 20 x 20, the key colour at its bottom-left pixel and at its top-left one:
// a keyed control of 10 x 10 shows only the top-left, keyed away all the same.
TEST(PartLoad, IsKeyedOnTheWholePicturesBottomLeftPixel) {
  bitmap_writer::Bitmap keyed{.width = 20, .height = 20};
  for (std::uint32_t i = 0; i < 400; ++i) keyed.values.push_back(0x102030 + i);
  keyed.values[0] = keyed.values[380] = 0xFF00FF;
  FakeApplication application;
  ImagesForm* form = nullptr;
  application.CreateForm(form);
  application.files[FeyFile] = FileOf(keyed);

  form->keyed.LoadFromFile(FeyFile);
  ASSERT_EQ(form->keyed.Picture().Width(), 10);
  EXPECT_EQ(form->keyed.Picture().At(0, 0), 0u);
  EXPECT_EQ(form->keyed.Picture().At(1, 0), 0xFF102031u);
}

// Loads again of one file: each reads the file, and what shows follows the
// file exactly, whatever came in between.
class Reloads : public ::testing::Test {
 protected:
  void SetUp() override {
    application_.CreateForm(form_);
    application_.files[FeyFile] = first_;
    form_->plain.LoadFromFile(FeyFile);
    application_.invalidated.clear();
    application_.reads.clear();
  }

  FakeApplication application_;
  ImagesForm* form_ = nullptr;
  const Bytes first_ = FileOf(TrueColor);
  const Pixels firstSeen_ = SeenPixels(TrueColor);
};

TEST_F(Reloads, OfTheSameFileReadItAndRepaintNothing) {
  form_->plain.LoadFromFile(FeyFile);
  EXPECT_EQ(BytesReadInOrder(application_.reads), first_.size());
  EXPECT_EQ(application_.invalidated, std::vector<Rect>{});
  EXPECT_EQ(PixelsOf(form_->plain), firstSeen_);
}

TEST_F(Reloads, OfAChangedFileShowItExactly) {
  Bytes changed = first_;
  changed[54] = 0x77;  // the blue of the bottom row's first pixel
  application_.files[FeyFile] = changed;
  form_->plain.LoadFromFile(FeyFile);
  Pixels seen = firstSeen_;
  seen[3] = (seen[3] & 0xFFFFFF00) | 0x77;
  EXPECT_EQ(PixelsOf(form_->plain), seen);
  EXPECT_EQ(application_.invalidated, std::vector<Rect>{form_->plain.Bounds()});
}

TEST_F(Reloads, AfterAnotherPictureShowTheFileAgain) {
  form_->plain.SetPicture({1, 1, {Red}});
  form_->plain.LoadFromFile(FeyFile);
  EXPECT_EQ(PixelsOf(form_->plain), firstSeen_);
}

TEST_F(Reloads, AfterAFailedLoadShowTheFileStill) {
  application_.files[FeyFile] = Patched(first_, 0, {'M', 'B'});
  EXPECT_THROW(form_->plain.LoadFromFile(FeyFile), std::runtime_error);
  application_.files[FeyFile] = first_;
  form_->plain.LoadFromFile(FeyFile);
  EXPECT_EQ(PixelsOf(form_->plain), firstSeen_);
  EXPECT_EQ(application_.invalidated, std::vector<Rect>{});
}

}  // namespace
