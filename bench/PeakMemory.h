// SPDX-License-Identifier: MIT
// The process's peak resident memory so far, as the kernel counts it.
#pragma once

#include <fstream>
#include <string>

// VmHWM from /proc/self/status, in kB; 0 where there is no such file.
inline long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  return 0;
}
