// SPDX-License-Identifier: MIT
// Vandrel on Qt: start the application, create the main window, run.
#include "forms/qt/NoFolders.h"
#include "forms/qt/QtApplication.h"
#include "forms/qt/QtPlatformChoice.h"
#include "window/Unit1.h"

int main(int argc, char** argv) {
  forms::qt::MakeNoFolders();
  forms::qt::PreferX11();
  forms::qt::QtApplication application(argc, argv);
  application.CreateForm(frmVandrel);
  return application.Run();
}
