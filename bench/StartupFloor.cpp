// SPDX-License-Identifier: MIT
// The same-work floor of a start: bench/SameWorkWindow.h shown at the main
// window's place, stopped after its first frame (bench/FirstFrame.h); with
// "--stay" it stays open, for the benchmarks on a real X server to time its
// hovers. None of the forms library's controls at work, no checks, no error
// handling. Run it from a folder that holds graph/.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "bench/FirstFrame.h"
#include "bench/LayoutApplication.h"
#include "bench/PeakMemory.h"
#include "bench/SameWorkWindow.h"

int main(int argc, char** argv) {
  const bool stay = argc == 2 && std::strcmp(argv[1], "--stay") == 0;
  QApplication application(argc, argv);
  LayoutApplication layoutOnly(ResourceBitmap);
  const TfrmVandrel layout(layoutOnly);
  SameWorkWindow window(layout);
  window.move(layout.Position.x, layout.Position.y);
  const AfterFirstFrame stop(window, [stay] {
    std::printf("peak-kb after start: %ld\n", PeakResidentKb());
    std::fflush(stdout);
    if (!stay) QApplication::quit();
  });
  window.show();
  return QApplication::exec();
}
