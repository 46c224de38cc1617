// SPDX-License-Identifier: MIT
// What the Qt front end takes from the desktop session before Qt starts: a
// display to open the window on, and a session bus only if one is running.
#pragma once

#include <string>

namespace forms::qt {

// Made before the QApplication, which needs what it checks.
class QtSession final {
 public:
  // Ends the program with a one-line message when there is no display, since
  // Qt would abort; keeps Qt from launching a session bus of its own.
  explicit QtSession(const std::string& programName);
};

}  // namespace forms::qt
