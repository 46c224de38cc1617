// SPDX-License-Identifier: MIT
#include "forms/win32/PostedMessageFilter.h"

namespace forms::win32 {

namespace {

// The messages the system sends a window as it changes DPI or ends it; a
// window trusts what they carry.
bool OnlySent(UINT message) {
  switch (message) {
    case WM_GETDPISCALEDSIZE:
    case WM_DPICHANGED:
    case WM_DESTROY:
    case WM_NCDESTROY: return true;
    default: return false;
  }
}

// Sees every message taken from the queue before it is dispatched.
LRESULT CALLBACK DropOnlySent(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    MSG& message = *reinterpret_cast<MSG*>(lParam);
    if (OnlySent(message.message)) message.message = WM_NULL;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

PostedMessageFilter::PostedMessageFilter()
    : hook_(SetWindowsHookExW(WH_GETMESSAGE, &DropOnlySent, nullptr, GetCurrentThreadId())) {}

PostedMessageFilter::~PostedMessageFilter() {
  if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
}

}  // namespace forms::win32
