// SPDX-License-Identifier: MIT
#include "forms/qt/QtPlatformChoice.h"

#include <cstdlib>

namespace forms::qt {

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

void PreferX11() {
  if (std::getenv("QT_QPA_PLATFORM") != nullptr || !IsSet("DISPLAY")) return;
  ::setenv("QT_QPA_PLATFORM", IsSet("WAYLAND_DISPLAY") ? "xcb;wayland" : "xcb", 0);
}

}  // namespace forms::qt
