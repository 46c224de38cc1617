// SPDX-License-Identifier: MIT
// Loading picture files into a picture control: the bitmap kinds it reads, the
// hostile files the codec refuses and what it then says, keyed transparency,
// and a file replaced on disk, all through the Qt front end as the program
// reads them. Every file is made here, in a scratch working folder. What the
// POSIX file services refuse to open is tested with them (tests/forms/posix/).
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/bitmap/BitmapLayoutCheck.h"
#include "forms/qt/QtApplication.h"
#include "tests/support/BitmapTable.h"
#include "window/PictureFiles.h"

namespace {

namespace fs = std::filesystem;
using namespace bitmap_table;
using forms::TPicture;
using Pixels = std::vector<TPicture::Pixel>;

constexpr TPicture::Pixel Opaque(std::uint32_t rgb) { return TPicture::Opaque | rgb; }

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}

// Runs each test in a fresh working folder holding an empty "graph".
class PictureLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "vandrel-loading-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
    scratch_ = pattern;
    fs::current_path(pattern);
    scratch_ = fs::current_path().string();
    fs::create_directory("graph");
  }

  void TearDown() override {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
  }

  static Pixels PixelsOf(const forms::TImage& image) {
    const auto pixels = image.Picture().Pixels();
    return {pixels.begin(), pixels.end()};
  }

  const std::string path_ = PortraitFile(Portrait::Malok, PortraitState::Normal);
  int argc_ = 1;
  char name_[8] = "vandrel";
  char* argv_[2] = {name_, nullptr};
  forms::qt::QtApplication application_{argc_, argv_};
  forms::TForm form_{application_};
  forms::TImage image_{form_, {0, 0, 3, 2}, false};
  forms::TImage transparentImage_{form_, {0, 0, 3, 2}, true};
  forms::TImage wideImage_{form_, {0, 0, 64, 64}, false};  // as large as any picture of the table
  std::string scratch_;                                    // as the system names it

 private:
  fs::path previous_;
};

class PictureFormats : public PictureLoading, public ::testing::WithParamInterface<Sample> {};

TEST_P(PictureFormats, LoadWithTheirPixelsAndTransparentColor) {
  const Sample& sample = GetParam();
  WriteFile(path_, sample.file);
  image_.LoadFromFile(path_);
  ASSERT_EQ(image_.Picture().Width(), 3);
  ASSERT_EQ(image_.Picture().Height(), 2);
  EXPECT_EQ(PixelsOf(image_), SeenPixels(sample.picture));
  EXPECT_EQ(image_.Picture().TransparentColor(), Opaque(sample.key));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PictureFormats, ::testing::ValuesIn(Samples),
                         [](const auto& row) { return std::string(row.param.name); });
INSTANTIATE_TEST_SUITE_P(MoreKinds, PictureFormats, ::testing::ValuesIn(MoreSamples),
                         [](const auto& row) { return std::string(row.param.name); });

// The one table of every kind, through the Qt front end from real files.
class BitmapTable : public PictureLoading,
                    public ::testing::WithParamInterface<bitmap_table::Case> {};

TEST_P(BitmapTable, IsShownAsWrittenOrRefused) {
  const bitmap_table::Case& c = GetParam();
  WriteFile(path_, c.file);
  if (c.width == 0) {
    try {
      wideImage_.LoadFromFile(path_);
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "Bitmap image is not valid");
    }
    return;
  }
  wideImage_.LoadFromFile(path_);
  EXPECT_EQ(wideImage_.Picture().Width(), c.width);
  EXPECT_EQ(PixelsOf(wideImage_), bitmap_table::OpaqueSeen(c));
}

INSTANTIATE_TEST_SUITE_P(Files, BitmapTable, ::testing::ValuesIn(bitmap_table::Cases()),
                         [](const auto& row) { return std::string(row.param.name); });

struct Hostile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

void PrintTo(const Hostile& hostile, std::ostream* out) { *out << hostile.name; }

std::function<void(const fs::path&)> Writes(Bytes bytes) {
  return [bytes = std::move(bytes)](const fs::path& path) { WriteFile(path, bytes); };
}

// The start of the file at `path`, one byte past the largest file read at most.
Bytes StartOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  Bytes bytes(forms::MaxBitmapFileBytes + 1);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

const Hostile HostileFiles[] = {
    {"Empty", Writes({})},
    {"OneByte", Writes({'B'})},
    {"WrongMagic", Writes(Patched(FileOf(TrueColor), 0, {'M', 'B'}))},
    {"TruncatedHeader", Writes(Cut(FileOf(TrueColor), 30))},
    {"Declares65535By65535",
     Writes(Patched(FileOf(TrueColor), 18, {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0}))},
    {"PaletteRunningIntoThePixels", Writes(Patched(FileOf(IndexedPicture), 46, {0}))},
    // A lenient reader (Qt's, for one) takes each of these and makes up the
    // pixels the file lacks.
    {"TruncatedPixels", Writes(Cut(FileOf(TrueColor), FileOf(TrueColor).size() - 1))},
    {"TruncatedRunLengths", Writes(Rle8File(Cut(Rle8Stream, 8)))},
    // The last row's pixels add up, but three literal pixels have two bytes.
    {"RunLengthLiteralPastTheEnd", Writes(Rle8File({3, 2, 0, 0, 0, 3, 3, 0}))},
    {"RunLengthsEndingEarly", Writes(Rle8File({0, 3, 3, 0, 1, 0, 0, 0, 1, 2, 0, 1}))},
    {"RunLengthsSkippingPixels", Writes(Rle8File({1, 3, 0, 2, 2, 0, 0, 0, 3, 2, 0, 1}))},
    {"RunLengthsEndingInHalfARun", Writes(Rle8File({0, 3, 3, 0, 1, 0, 0, 0, 3, 2, 5}))},
    {"BitFieldMasksMissing", Writes(Patched(FileOf(WithBits(TrueColor, 32)), 30, {3}))},
    {"TwoColourPlanes", Writes(Patched(FileOf(TrueColor), 26, {2}))},
};

class HostilePictureFiles : public PictureLoading, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostilePictureFiles, AreRefusedAndTheOldPictureStays) {
  GetParam().make(path_);
  const TPicture before(1, 1, {Opaque(0x123456)});
  image_.SetPicture(before);
  try {
    image_.LoadFromFile(path_);
    ADD_FAILURE() << "loaded";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Bitmap image is not valid");
  }
  EXPECT_EQ(image_.Picture().Width(), 1);
  EXPECT_EQ(PixelsOf(image_), Pixels{Opaque(0x123456)});

  // Which stage refuses matters: the check must stop a file before it is decoded.
  EXPECT_THROW(forms::CheckBitmapFile(StartOf(path_)), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostilePictureFiles, ::testing::ValuesIn(HostileFiles),
                         [](const auto& row) { return std::string(row.param.name); });

// A file of `bitmap`'s headers whose pixels, all black, the system keeps as
// a hole: as large as a file of that picture, and `extra` bytes more.
std::function<void(const fs::path&)> Sparse(const Bitmap& bitmap, std::uintmax_t extra = 0) {
  return [bitmap, extra](const fs::path& path) {
    const Bytes headers = FileOf(bitmap, {}, bitmap_writer::Rgb);
    WriteFile(path, headers);
    const std::uintmax_t stride = (std::uintmax_t(bitmap.width) * 24 + 31) / 32 * 4;
    fs::resize_file(path, headers.size() + stride * std::uintmax_t(bitmap.height) + extra);
  };
}

// One row of red in runs of 255 and a last shorter one.
Bytes RedRunLengths(int width) {
  Bytes stream;
  for (int left = width; left > 0; left -= 255) {
    bitmap_writer::Put(stream, {static_cast<std::uint8_t>(std::min(left, 255)), 0});
  }
  bitmap_writer::Put(stream, {0, 0, 0, 1});
  return FileOf(Bitmap{.width = width, .height = 1, .bitCount = 8, .palette = {Red}}, stream,
                bitmap_writer::Rle8);
}

Bitmap Sized(int width, int height) { return {.width = width, .height = height}; }

struct Bound {
  const char* name;
  std::function<void(const fs::path&)> make;
  Pixels shown = {};  // by the 3 x 2 control; none: refused for want of memory
};

void PrintTo(const Bound& bound, std::ostream* out) { *out << bound.name; }

const Pixels AllBlack(6, Opaque(Black));
const Pixels RedRow(3, Opaque(Red));
// What the headers of a 3 x 2 picture and its pixels take.
constexpr std::uintmax_t SmallFile = 54 + 2 * 12;
constexpr std::uintmax_t LargestFile = (std::uintmax_t{1} << 30) + (1 << 20);

// Pictures up to 16384 pixels a side in files up to a GiB and a MiB are
// shown; past either bound they are refused as an allocation the system
// refuses, in the system's words.
const Bound Bounds[] = {
    {"Plain1700By1700", Sparse(Sized(1700, 1700)), AllBlack},
    {"Plain5000By10", Sparse(Sized(5000, 10)), AllBlack},
    {"Plain16384By16384", Sparse(Sized(16384, 16384)), AllBlack},
    {"Plain16385By2", Sparse(Sized(16385, 2))},
    {"Plain2By16385", Sparse(Sized(2, 16385))},
    {"Plain16385By16384", Sparse(Sized(16385, 16384))},
    {"FileOfTheLargestSize", Sparse(Sized(3, 2), LargestFile - SmallFile), AllBlack},
    {"FileOneByteLarger", Sparse(Sized(3, 2), LargestFile - SmallFile + 1)},
    {"FileOf64GiB", Sparse(Sized(3, 2), std::uintmax_t{64} << 30)},
    {"RunLengths16384Wide", Writes(RedRunLengths(16384)), RedRow},
    {"RunLengths16385Wide", Writes(RedRunLengths(16385))},
};

class BoundedPictureFiles : public PictureLoading, public ::testing::WithParamInterface<Bound> {};

TEST_P(BoundedPictureFiles, AreShownOrRefusedForWantOfMemory) {
  GetParam().make(path_);
  if (GetParam().shown.empty()) {
    try {
      image_.LoadFromFile(path_);
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "Cannot allocate memory");
    }
    return;
  }
  image_.LoadFromFile(path_);
  EXPECT_EQ(PixelsOf(image_), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoundedPictureFiles, ::testing::ValuesIn(Bounds),
                         [](const auto& row) { return std::string(row.param.name); });

struct Keying {
  const char* name;
  Bitmap bitmap;
  Pixels pixels;  // as a transparent image shows them
};

void PrintTo(const Keying& keying, std::ostream* out) { *out << keying.name; }

const Keying Keyings[] = {
    {"BottomLeftColour",
     {.width = 3, .height = 2, .bitCount = 24, .values = {Red, Grey, Blue, Grey, Green, Blue}},
     {Opaque(Red), 0, Opaque(Blue), 0, Opaque(Green), Opaque(Blue)}},
    {"WhiteInOneBit", Monochrome, {0, Opaque(Black), 0, Opaque(Black), 0, Opaque(Black)}},
};

class KeyedTransparency : public PictureLoading, public ::testing::WithParamInterface<Keying> {};

TEST_P(KeyedTransparency, ClearsOnlyTheTransparentColor) {
  WriteFile(path_, FileOf(GetParam().bitmap));
  transparentImage_.LoadFromFile(path_);
  EXPECT_EQ(PixelsOf(transparentImage_), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Pictures, KeyedTransparency, ::testing::ValuesIn(Keyings),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PictureLoading, AFileReplacedOnDiskShowsAtTheNextLoad) {
  WriteFile(path_, bitmap_writer::FileOf(Bitmap{.width = 1, .height = 1, .values = {Red}}));
  image_.LoadFromFile(path_);
  ASSERT_EQ(PixelsOf(image_), Pixels{Opaque(Red)});
  WriteFile(path_, bitmap_writer::FileOf(Bitmap{.width = 1, .height = 1, .values = {Blue}}));
  image_.LoadFromFile(path_);
  EXPECT_EQ(PixelsOf(image_), Pixels{Opaque(Blue)});
}

}  // namespace
