// SPDX-License-Identifier: MIT
// What the Qt front end takes from the desktop session before Qt starts: a
// display to open the window on, a session bus only if one is running and
// answers, the accessibility bus whenever there is one that answers, and, in
// a capped address space, an event loop whose failures can be reported.
#pragma once

#include <string>

namespace forms::qt {

// Made before the QApplication, which reads what it sets.
class QtEnvironment final {
 public:
  // Ends the program with a one-line message when there is no display, since
  // Qt would abort; keeps Qt from launching a session bus of its own, and from
  // waiting on a bus that does not answer, which it says in one line.
  explicit QtEnvironment(const std::string& programName);
};

}  // namespace forms::qt
