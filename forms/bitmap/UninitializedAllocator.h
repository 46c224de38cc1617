// SPDX-License-Identifier: MIT
// Buffers that are written whole right after they are made: read bytes,
// decoded pixels. Zeroing them first would only be overwritten.
#pragma once

#include <memory>
#include <new>
#include <utility>

namespace forms {

// An allocator whose vectors leave the elements they grow by uninitialised.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
  UninitializedAllocator() = default;
  template <class U>
  UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}

  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Arguments>
  void construct(U* at, Arguments&&... arguments) {
    ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
  }
};

}  // namespace forms
