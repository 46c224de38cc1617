// SPDX-License-Identifier: MIT
// The one hook both Windows start-up probes stop at: when the first WM_PAINT
// of the thread has been handled and its drawing flushed, it writes the
// moment of the system clock to standard output as "first-frame-100ns: N"
// (100 ns since 1601) and ends the message loop. The caller that started the
// process subtracts its own start from N, so closing and exit are not counted.
#pragma once

#include <windows.h>

#include <cstdio>

inline LRESULT CALLBACK AfterFirstPaint(int code, WPARAM sent, LPARAM call) {
  const auto* returned = reinterpret_cast<const CWPRETSTRUCT*>(call);
  static bool painted = false;
  if (code == HC_ACTION && returned->message == WM_PAINT && !painted) {
    painted = true;
    GdiFlush();
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    char line[64];
    const int length = std::snprintf(
        line, sizeof line, "first-frame-100ns: %llu\n",
        static_cast<unsigned long long>(now.dwHighDateTime) << 32 | now.dwLowDateTime);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, static_cast<DWORD>(length), &written, nullptr);
    PostQuitMessage(0);
  }
  return CallNextHookEx(nullptr, code, sent, call);
}

// Watches every message the thread's windows are sent, WM_PAINT among them.
inline void StopAfterFirstPaint() {
  SetWindowsHookExW(WH_CALLWNDPROCRET, AfterFirstPaint, nullptr, GetCurrentThreadId());
}
