// Vandrel on Qt: start the application, create the main window, run.
#include "forms/qt/QtApplication.h"
#include "window/Unit1.h"

int main(int argc, char** argv) {
  forms::qt::QtApplication application(argc, argv);
  application.CreateForm(frmVandrel);
  return application.Run();
}
