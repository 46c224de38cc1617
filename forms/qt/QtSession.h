// SPDX-License-Identifier: MIT
// What the Qt front end takes from the desktop session before Qt starts: a
// display to open the window on, a session bus only if one is running, the
// accessibility bus whenever there is one, and the memory to start in; and
// what it lets Qt say meanwhile.
#pragma once

#include <string>

namespace forms::qt {

// Made before the QApplication, which needs what it checks.
class QtSession final {
 public:
  // Ends the program with a one-line message when there is no display, since
  // Qt would abort; keeps Qt from launching a session bus of its own. Until
  // Started(), a start that cannot go on (a display Qt cannot open, too
  // little memory for Qt's libraries, threads or allocations) ends the program
  // the same way, with one line naming the cause, and what Qt says is held
  // back so that the line stands alone.
  explicit QtSession(const std::string& programName);

  // The window is up and the event loop runs: Qt's messages, held and new,
  // are its own again.
  void Started();
};

}  // namespace forms::qt
