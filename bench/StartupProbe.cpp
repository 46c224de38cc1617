// SPDX-License-Identifier: MIT
// The program's start-up as a whole process: exactly what app/main.cpp does,
// but it stops after the window's first frame (bench/FirstFrame.h), whose
// eleven pictures are all loaded by then. It prints the peak resident memory
// at that frame; with "--hovers N" it first moves the pointer N times over two
// portraits and prints the peak again.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/FirstFrame.h"
#include "bench/HoverDriver.h"
#include "bench/PeakMemory.h"
#include "forms/qt/NoFolders.h"
#include "forms/qt/QtApplication.h"
#include "window/Unit1.h"

int main(int argc, char** argv) {
  long hovers = 0;
  if (argc == 3 && std::strcmp(argv[1], "--hovers") == 0) hovers = std::stol(argv[2]);

  forms::qt::MakeNoFolders();
  forms::qt::QtApplication application(argc, argv);
  application.CreateForm(frmVandrel);
  QWidget& window = forms::qt::QtApplication::WindowOf(*frmVandrel);
  const AfterFirstFrame stop(window, [&window, hovers] {
    std::printf("peak-kb after start: %ld\n", PeakResidentKb());
    if (hovers > 0) {
      HoverDriver driver(window, MiddleOf(frmVandrel->imgMalok), MiddleOf(frmVandrel->imgPeleng));
      for (long i = 0; i < hovers; ++i) driver.Hover();
      std::printf("peak-kb after %ld hovers: %ld (%ld paints)\n", hovers, PeakResidentKb(),
                  driver.Paints());
    }
    QApplication::quit();
  });
  return application.Run();
}
