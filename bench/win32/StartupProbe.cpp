// SPDX-License-Identifier: MIT
// The Windows program's start-up: exactly what app/wmain.cpp does, linked as
// Vandrel.exe is, but it stops after the window's first frame (FirstFrame.h).
#include "bench/win32/FirstFrame.h"
#include "forms/win32/Win32Application.h"
#include "window/Unit1.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  StopAfterFirstPaint();
  forms::win32::Win32Application application;
  application.CreateForm(frmVandrel);
  return application.Run();
}
