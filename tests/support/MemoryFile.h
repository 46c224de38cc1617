// SPDX-License-Identifier: MIT
// A picture file held in memory. It gives at most a few hundred bytes a read,
// as a system may, and it may have shrunk since it was opened: it then ends
// at `length` while still claiming its old size.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "forms/PictureFile.h"

class MemoryFile final : public forms::TPictureFile {
 public:
  explicit MemoryFile(std::span<const std::uint8_t> bytes) : MemoryFile(bytes, bytes.size()) {}
  MemoryFile(std::span<const std::uint8_t> bytes, std::size_t length)
      : bytes_(bytes), length_(std::min(length, bytes.size())) {}

  std::uint64_t Size() const override { return bytes_.size(); }
  std::size_t Read(std::span<std::uint8_t> into) override {
    const std::size_t got = std::min({into.size(), length_ - at_, std::size_t{300}});
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), got, into.begin());
    at_ += got;
    return got;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t length_;
  std::size_t at_ = 0;
};
