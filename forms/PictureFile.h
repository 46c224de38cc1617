// SPDX-License-Identifier: MIT
// An open picture file, read from its start onwards. Each front end opens
// files its own way; loading reads only as much as the picture needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "forms/UninitializedAllocator.h"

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
};

// Reads on until `into` is full or the file ends; says how much it read.
std::size_t ReadFully(TPictureFile& file, std::span<std::uint8_t> into);

// What loading reads a picture file into.
using ReadBuffer = std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>>;

// Reads on until `bytes` holds `size` bytes or the file ends.
template <class Allocator>
void ReadUpTo(TPictureFile& file, std::vector<std::uint8_t, Allocator>& bytes, std::size_t size) {
  const std::size_t filled = bytes.size();
  if (filled >= size) return;
  bytes.resize(size);
  bytes.resize(filled + ReadFully(file, std::span(bytes).subspan(filled)));
}

}  // namespace forms
