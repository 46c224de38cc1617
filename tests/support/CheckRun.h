// SPDX-License-Identifier: MIT
// The checks of a test program built where GoogleTest is not (mingw, run
// under Wine; emscripten, run under Node.js): one line per check, then the
// counts, and an exit status that says whether every check passed.
#pragma once

#include <cstdio>
#include <string>

namespace check_run {

inline int passed = 0;
inline int failed = 0;

inline void Expect(bool condition, const std::string& what) {
  std::printf("%s  %s\n", condition ? "ok    " : "FAILED", what.c_str());
  ++(condition ? passed : failed);
}

// Prints the counts; the program's exit status.
inline int Verdict() {
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}

}  // namespace check_run
