// SPDX-License-Identifier: MIT
// How the floors get a picture: the file read whole in one call, the part
// that shows decoded by our decoder and keyed on its bottom-left pixel. No
// pieces, no copy beyond the decode.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "forms/bitmap/BitmapDecoder.h"
#include "forms/bitmap/BitmapLayoutCheck.h"
#include "forms/bitmap/Picture.h"

// A floor has no error path: a missing file ends the run.
inline std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (fd < 0 || ::fstat(fd, &status) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
  const ssize_t got = ::read(fd, bytes.data(), bytes.size());
  ::close(fd);
  if (got != static_cast<ssize_t>(bytes.size())) std::exit(1);
  return bytes;
}

// Only the part that shows within `shown` is made, as a control makes it.
inline forms::TPicture DecodeKeyed(const std::vector<std::uint8_t>& bytes, forms::Extent shown) {
  forms::TPicture picture = forms::DecodeBmp(bytes, forms::CheckBitmapFile(bytes), shown);
  picture.MakeTransparent();
  return picture;
}

inline forms::TPicture ReadKeyedPicture(const std::string& path, forms::Extent shown) {
  return DecodeKeyed(ReadFileBytes(path), shown);
}
