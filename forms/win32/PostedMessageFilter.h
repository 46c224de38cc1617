// SPDX-License-Identifier: MIT
// Keeps from the thread's windows the messages only the system sends when
// they come through the queue instead: another program posted them, with
// pointers that are not ours. Every loop of the thread is covered, a modal
// box's included.
#pragma once

#include "forms/win32/WinApi.h"

namespace forms::win32 {

class PostedMessageFilter {
 public:
  PostedMessageFilter();
  PostedMessageFilter(const PostedMessageFilter&) = delete;
  PostedMessageFilter& operator=(const PostedMessageFilter&) = delete;
  ~PostedMessageFilter();

 private:
  HHOOK hook_;
};

}  // namespace forms::win32
