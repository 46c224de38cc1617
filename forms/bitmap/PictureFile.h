// SPDX-License-Identifier: MIT
// An open picture file, read from its start onwards, passing over what it need not read. Each front
// end opens files its own way; loading (forms/bitmap/BitmapLoading.h) alone reads them, and only as
// much as the picture needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace forms {

class TPictureFile {
 public:
  virtual ~TPictureFile() = default;

  // The file's size when it was opened; it may shrink or grow while it is read.
  virtual std::uint64_t Size() const = 0;
  // Reads up to `into.size()` bytes from where the last read stopped and
  // says how many it read: 0 only at the end of the file. Throws
  // std::runtime_error with the system's reason when the read fails.
  virtual std::size_t Read(std::span<std::uint8_t> into) = 0;
  // Moves on `bytes` without reading them, as a seek does: past the end,
  // reads give nothing. Throws std::runtime_error with the system's reason.
  virtual void Skip(std::uint64_t bytes) = 0;
};

}  // namespace forms
