// SPDX-License-Identifier: MIT
// What the Qt front end takes from the desktop session before Qt starts: a
// display to open the window on, a session bus only if one is running, and
// the accessibility bus whenever there is one.
#pragma once

#include <string>

namespace forms::qt {

// Made before the QApplication, which needs what it checks.
class QtSession final {
 public:
  // Ends the program with a one-line message when there is no display, since
  // Qt would abort; keeps Qt from launching a session bus of its own. Until
  // Started(), a display that Qt cannot open ends the program the same way.
  explicit QtSession(const std::string& programName);

  // The QApplication is made: from here on Qt's fatal errors are its own.
  void Started();
};

}  // namespace forms::qt
