// SPDX-License-Identifier: MIT
// The least a Win32 program does to show a window like ours: a window of the
// program's style and frame round the same client area, filling itself black,
// shown and painted as the program's is, stopping after that first frame
// (FirstFrame.h) and closing its window as the program does. A window left to
// the system at exit is torn down while the next program starts, which would
// slow whichever runs next.
#include "bench/win32/FirstFrame.h"
#include "forms/win32/WindowStyle.h"

namespace {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  StopAfterFirstPaint();
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  windowClass.lpszClassName = L"MinimalWindow";
  RegisterClassW(&windowClass);
  // The client area the program's outer size leaves inside its design frame.
  RECT design{};
  AdjustWindowRectEx(&design, forms::win32::DesignStyle, FALSE, forms::win32::WindowExStyle);
  RECT outer{0, 0, 542 - (design.right - design.left), 535 - (design.bottom - design.top)};
  AdjustWindowRectEx(&outer, forms::win32::WindowStyle, FALSE, forms::win32::WindowExStyle);
  const HWND window = CreateWindowExW(
      forms::win32::WindowExStyle, L"MinimalWindow", L"VANDREL", forms::win32::WindowStyle, 147, 8,
      outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
  ShowWindow(window, SW_SHOWDEFAULT);
  UpdateWindow(window);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  DestroyWindow(window);
  return 0;
}
