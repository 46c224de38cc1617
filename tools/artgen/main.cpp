// SPDX-License-Identifier: MIT
// artgen <output-root> draws every picture under that root; --contact-sheet lays them out in one
// PNG.
#include <QGuiApplication>
#include <iostream>
#include <string_view>

#include "Catalog.h"
#include "ContactSheet.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--contact-sheet") {
    // Only the sheet's labels need fonts, and with them an application object.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    return artgen::WriteContactSheet(argv[2]) ? 0 : 1;
  }
  if (argc == 2) return artgen::WriteArtwork(argv[1]) ? 0 : 1;
  std::cerr << "usage: artgen <output-root>\n       artgen --contact-sheet <file.png>\n";
  return 2;
}
