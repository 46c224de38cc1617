// SPDX-License-Identifier: MIT
#include "forms/win32/MonitorDpi.h"

namespace forms::win32 {

namespace {

// `name` in user32 where this Windows has it, of the type its declaration
// gives, which names it only in decltype: naming it otherwise would import it
// and stop the program on a Windows without it.
template <typename Function>
Function* FromUser32(const char* name) {
  // A cast between function types: the only way to use what GetProcAddress finds.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
  return reinterpret_cast<Function*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name));
#pragma GCC diagnostic pop
}

}  // namespace

int DpiOfWindow(HWND window) {
  static const auto forWindow = FromUser32<decltype(GetDpiForWindow)>("GetDpiForWindow");
  if (forWindow != nullptr) {
    if (const UINT dpi = forWindow(window); dpi != 0) return static_cast<int>(dpi);
  }
  return SystemDpi();
}

int SystemDpi() {
  static const auto forSystem = FromUser32<decltype(GetDpiForSystem)>("GetDpiForSystem");
  if (forSystem != nullptr) return static_cast<int>(forSystem());
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

Size OuterOfClient(Size client, DWORD style, DWORD exStyle, int dpi) {
  static const auto forDpi =
      FromUser32<decltype(AdjustWindowRectExForDpi)>("AdjustWindowRectExForDpi");
  RECT outer{0, 0, client.width, client.height};
  if (forDpi != nullptr) {
    forDpi(&outer, style, FALSE, exStyle, static_cast<UINT>(dpi));
  } else {
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  }
  return {outer.right - outer.left, outer.bottom - outer.top};
}

int SystemMetricForDpi(int index, int dpi) {
  static const auto forDpi = FromUser32<decltype(GetSystemMetricsForDpi)>("GetSystemMetricsForDpi");
  return forDpi != nullptr ? forDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

}  // namespace forms::win32
