// SPDX-License-Identifier: MIT
// A picture file in memory that reads as a slow or changing disk may: at
// most a few hundred bytes a read, and cut short at `length` (it shrank
// since it was opened) while still claiming its old size.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "forms/bitmap/PictureFile.h"

class TrickleFile final : public forms::TPictureFile {
 public:
  explicit TrickleFile(std::span<const std::uint8_t> bytes) : TrickleFile(bytes, bytes.size()) {}
  TrickleFile(std::span<const std::uint8_t> bytes, std::size_t length)
      : bytes_(bytes), length_(std::min(length, bytes.size())) {}

  std::uint64_t Size() const override { return bytes_.size(); }
  std::size_t Read(std::span<std::uint8_t> into) override {
    const std::size_t got = std::min({into.size(), length_ - at_, std::size_t{300}});
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), got, into.begin());
    at_ += got;
    return got;
  }
  void Skip(std::uint64_t bytes) override {
    at_ += static_cast<std::size_t>(std::min<std::uint64_t>(bytes, length_ - at_));
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t length_;
  std::size_t at_ = 0;
};
