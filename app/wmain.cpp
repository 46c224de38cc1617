// SPDX-License-Identifier: MIT
// Vandrel on Windows: start the application, create the main window, run.
#include "forms/win32/Win32Application.h"
#include "forms/win32/WinApi.h"
#include "window/Unit1.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  forms::win32::Win32Application application;
  application.CreateForm(frmVandrel);
  return application.Run();
}
