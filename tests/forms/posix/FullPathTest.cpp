// SPDX-License-Identifier: MIT
// Full paths as the POSIX front end writes them in its messages: absolute and
// normal, however the relative path was written; as given when the working
// folder has no name any more.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "forms/posix/PosixFiles.h"

namespace {

namespace fs = std::filesystem;

// Restores the working directory however the test ends.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;
  ~InFolder() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

struct Case {
  const char* folder;
  const char* path;
  const char* full;
};

TEST(FullPath, IsAbsoluteAndNormalWhereverThePathLeads) {
  const std::string temp = fs::canonical(fs::temp_directory_path()).string();
  const Case cases[] = {
      {"/", "graph/malok_1.bmp", "/graph/malok_1.bmp"},
      {"/", "graph/../graph/./fey_2.bmp", "/graph/fey_2.bmp"},
      {"/", "./graph//gaal_3.bmp", "/graph/gaal_3.bmp"},
      {"/", "graph/", "/graph/"},
      {"/", "/srv/../tmp/./x.bmp", "/tmp/x.bmp"},
      {"/usr", "Карта/Звёзды.bmp", "/usr/Карта/Звёзды.bmp"},
      {"/usr", "../graph/man_1.bmp", "/graph/man_1.bmp"},
      {"/usr/bin", "..", "/usr/"},
  };
  for (const Case& c : cases) {
    const InFolder here(c.folder);
    EXPECT_EQ(forms::posix::FullPath(c.path), c.full) << c.path << " in " << c.folder;
  }
  const InFolder here(temp);
  EXPECT_EQ(forms::posix::FullPath("graph/vandrel.bmp"), temp + "/graph/vandrel.bmp");
}

TEST(FullPath, IsThePathAsGivenOnceTheWorkingFolderIsGone) {
  std::string folder = (fs::temp_directory_path() / "vandrel-gone-XXXXXX").string();
  ASSERT_NE(::mkdtemp(folder.data()), nullptr) << std::strerror(errno);
  const InFolder here(folder);
  fs::remove(folder);
  EXPECT_EQ(forms::posix::FullPath("graph/malok_2.bmp"), "graph/malok_2.bmp");
  EXPECT_EQ(forms::posix::FullPath("/srv/../tmp/x.bmp"), "/tmp/x.bmp");
}

}  // namespace
