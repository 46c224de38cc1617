// SPDX-License-Identifier: MIT
// Opening picture files on POSIX systems: what is not a regular file is
// refused before anything reads it, each refusal names the file in full with
// the system's reason (escaped where the name could break the message), and
// a file deeper than the longest path the system takes still opens.
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/bitmap/BitmapLoading.h"
#include "forms/posix/PosixFiles.h"
#include "tests/support/BitmapTable.h"

namespace {

namespace fs = std::filesystem;
using namespace bitmap_table;

const std::string PicturePath = "graph/malok_1.bmp";

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}

// Runs each test in a fresh working folder holding an empty "graph".
class PosixPictureFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "vandrel-open-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
    fs::current_path(pattern);
    scratch_ = fs::current_path().string();
    fs::create_directory("graph");
  }

  void TearDown() override {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
  }

  std::string scratch_;  // as the system names it

 private:
  fs::path previous_;
};

struct Refusal {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* reason;  // the system's, after the file name
  // The file name in the message, from the scratch folder's; its full path by default.
  std::function<std::string(const std::string& scratch)> shown = {};
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

// Moves the work into a new folder of that name, holding an empty "graph".
std::function<void(const fs::path&)> WorksIn(std::string folder) {
  return [folder = std::move(folder)](const fs::path&) {
    fs::create_directories(fs::path(folder) / "graph");
    fs::current_path(folder);
  };
}

// The Malok file's full path in that folder, as the message writes it.
std::function<std::string(const std::string&)> ShownIn(std::string folder) {
  return [folder = std::move(folder)](const std::string& scratch) {
    return scratch + "/" + folder + "/graph/malok_1.bmp";
  };
}

const Refusal Refusals[] = {
    {"Missing", [](const fs::path&) {}, "No such file or directory"},
    {"Directory", [](const fs::path& path) { fs::create_directory(path); }, "Is a directory"},
    {"Fifo", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
     "Not a regular file"},
    {"SymlinkToDevZero", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
     "Not a regular file"},
    {"WorkingFolderDeleted", [](const fs::path&) { fs::remove_all(fs::current_path()); },
     "No such file or directory",
     [](const std::string&) { return std::string("graph/malok_1.bmp"); }},
    {"InAFolderNamedOnTwoLines", WorksIn("two\nlines"), "No such file or directory",
     ShownIn("two\\nlines")},
    {"InAFolderNamedRightToLeft", WorksIn("maps\u202Epmb.exe"), "No such file or directory",
     ShownIn("maps\\u202Epmb.exe")},
    {"InAFolderNamedInLatinOne", WorksIn("caf\xE9"), "No such file or directory",
     ShownIn("caf\\xE9")},
};

class PosixRefusals : public PosixPictureFiles, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PosixRefusals, NameTheFileInFullWithTheReason) {
  const Refusal& refusal = GetParam();
  refusal.make(PicturePath);
  const std::string shown =
      refusal.shown ? refusal.shown(scratch_) : (fs::current_path() / PicturePath).string();
  try {
    forms::posix::OpenRegularFile(PicturePath);
    ADD_FAILURE() << "opened";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), "Cannot open file \"" + shown + "\". " + refusal.reason);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PosixRefusals, ::testing::ValuesIn(Refusals),
                         [](const auto& row) { return std::string(row.param.name); });

// Its full path is too long to open: the file is opened by the path the window names.
TEST_F(PosixPictureFiles, OpenInAWorkingFolderDeeperThanPathMax) {
  const std::string folder(250, 'd');
  constexpr int Depth = 18;
  for (int level = 0; level < Depth; ++level) {
    fs::create_directory(folder);
    fs::current_path(folder);
  }
  ASSERT_GT(fs::current_path().string().size(), std::size_t{PATH_MAX});
  fs::create_directory("graph");
  WriteFile(PicturePath, FileOf(TrueColor));

  forms::TPicture picture;
  EXPECT_NO_THROW(picture = forms::ReadBitmap(*forms::posix::OpenRegularFile(PicturePath)));
  EXPECT_EQ(std::vector<std::uint32_t>(picture.Pixels().begin(), picture.Pixels().end()),
            SeenPixels(TrueColor));

  // Deepest first: removing the tree from the top would need the long paths.
  fs::remove(PicturePath);
  fs::remove("graph");
  for (int level = 0; level < Depth; ++level) {
    fs::current_path("..");
    fs::remove(folder);
  }
}

}  // namespace
