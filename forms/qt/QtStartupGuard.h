// SPDX-License-Identifier: MIT
// Sees the Qt front end's start through to its first frame: a start that
// cannot go on ends with one line naming the cause and status 1, whatever
// else was said meanwhile.
#pragma once

namespace forms::qt {

// Made before anything else of the application, whose start it watches.
class QtStartupGuard {
 public:
  // Until WindowShown(), a start that neither gets that far nor fails within
  // a bound is ended. Until FirstFrame(), a start that cannot go on (a display
  // Qt cannot open, too little memory for Qt's libraries, threads or
  // allocations, a window that cannot be drawn) ends the program; what Qt and
  // its libraries write to standard error meanwhile is held back, so that
  // the line stands alone.
  QtStartupGuard();
  // An application that goes before its first frame takes the guard with it.
  ~QtStartupGuard();
  QtStartupGuard(const QtStartupGuard&) = delete;
  QtStartupGuard& operator=(const QtStartupGuard&) = delete;

  // The window is shown: what remains is up to the window manager.
  void WindowShown();

  // The window's first paint: drawn, and the start is over, standard error
  // and what it held are Qt's own again; or not drawn, and the start failed.
  void FirstFrame(bool drawn);

 private:
  void StandDown();
};

}  // namespace forms::qt
