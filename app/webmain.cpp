// SPDX-License-Identifier: MIT
// Vandrel in a web browser: start the application, create the main window, run.
#include "forms/web/WebApplication.h"
#include "window/Unit1.h"

int main(int argc, char** argv) {
  // The page goes on handling events after main returns: the application lives as long as it.
  static forms::web::WebApplication application(argc, argv);
  application.CreateForm(frmVandrel);
  return application.Run();
}
