// SPDX-License-Identifier: MIT
// A picture file held in memory: a built-in bitmap among a program's own
// resources, or a test's bytes. The bytes must outlive the file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "forms/bitmap/PictureFile.h"

namespace forms {

class MemoryFile final : public TPictureFile {
 public:
  explicit MemoryFile(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint64_t Size() const override { return bytes_.size(); }
  std::size_t Read(std::span<std::uint8_t> into) override {
    const std::size_t got = std::min(into.size(), bytes_.size() - at_);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), got, into.begin());
    at_ += got;
    return got;
  }
  void Skip(std::uint64_t bytes) override {
    at_ += static_cast<std::size_t>(std::min<std::uint64_t>(bytes, bytes_.size() - at_));
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace forms
