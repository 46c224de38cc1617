// SPDX-License-Identifier: MIT
// The one table of bitmap files, loaded as the page loads its pictures: each
// written into the browser build's file system, opened with the POSIX file
// services and read by the forms library, here under Node.js. GoogleTest is
// not built for emscripten: one line per check, then the counts.
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/bitmap/BitmapLoading.h"
#include "forms/posix/PosixFiles.h"
#include "tests/support/BitmapTable.h"
#include "tests/support/CheckRun.h"

int main() {
  for (const bitmap_table::Case& c : bitmap_table::Cases()) {
    {
      std::ofstream out("table.bmp", std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(c.file.data()),
                static_cast<std::streamsize>(c.file.size()));
    }
    std::string failure;
    forms::TPicture picture;
    try {
      picture = forms::ReadBitmap(*forms::posix::OpenRegularFile("table.bmp"));
    } catch (const std::exception& error) {
      failure = error.what();
    }
    const bool ok = c.width == 0 ? failure == "Bitmap image is not valid"
                                 : failure.empty() && picture.Width() == c.width &&
                                       std::vector<std::uint32_t>(picture.Pixels().begin(),
                                                                  picture.Pixels().end()) ==
                                           bitmap_table::OpaqueSeen(c);
    check_run::Expect(ok, std::string(c.name) +
                              (c.width == 0 ? " is refused" : " is shown as written") +
                              (failure.empty() ? "" : ": " + failure));
  }
  return check_run::Verdict();
}
