// SPDX-License-Identifier: MIT
// How the floors get a picture: the file read whole in one call, decoded by
// our decoder and keyed on its bottom-left pixel. No pieces, no zero fill, no
// copy beyond the decode.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "forms/bitmap/BitmapDecoder.h"
#include "forms/bitmap/Picture.h"

// A floor has no error path: a missing file ends the run.
inline forms::TPicture ReadKeyedPicture(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (fd < 0 || ::fstat(fd, &status) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
  const auto size = static_cast<std::size_t>(status.st_size);
  const auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  const ssize_t got = ::read(fd, bytes.get(), size);
  ::close(fd);
  if (got != static_cast<ssize_t>(size)) std::exit(1);
  forms::TPicture picture = forms::DecodeBmp({bytes.get(), size});
  picture.MakeTransparent();
  return picture;
}
