// SPDX-License-Identifier: MIT
// Which platform Qt is given before it starts, for the sessions a desktop starts the program in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "forms/qt/QtPlatformChoice.h"

namespace {

struct Case {
  const char* display;         // nullptr: not set
  const char* waylandDisplay;  // nullptr: not set
  const char* platform;        // QT_QPA_PLATFORM before, nullptr: not set
  const char* expected;        // QT_QPA_PLATFORM after, nullptr: still not set
};

void Set(const char* name, const char* value) {
  if (value == nullptr) {
    ::unsetenv(name);
  } else {
    ::setenv(name, value, 1);
  }
}

TEST(PreferX11, TakesXWaylandWhereAnXServerIsNamedAndLeavesAChosenPlatform) {
  const Case cases[] = {
      {":1", "wayland-0", nullptr, "xcb;wayland"},  // a Wayland session with XWayland
      {":0", nullptr, nullptr, "xcb"},              // an X11 session
      {":0", "", nullptr, "xcb"},
      {nullptr, "wayland-0", nullptr, nullptr},  // Wayland alone: Qt's own choice
      {"", "wayland-0", nullptr, nullptr},
      {nullptr, nullptr, nullptr, nullptr},
      {":1", "wayland-0", "wayland", "wayland"},  // the user's choice stays
      {":1", nullptr, "offscreen", "offscreen"},
  };
  for (const Case& c : cases) {
    Set("DISPLAY", c.display);
    Set("WAYLAND_DISPLAY", c.waylandDisplay);
    Set("QT_QPA_PLATFORM", c.platform);
    forms::qt::PreferX11();
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const std::optional<std::string> seen =
        chosen != nullptr ? std::optional<std::string>(chosen) : std::nullopt;
    const std::optional<std::string> expected =
        c.expected != nullptr ? std::optional<std::string>(c.expected) : std::nullopt;
    EXPECT_EQ(seen, expected) << "DISPLAY " << (c.display ? c.display : "unset")
                              << ", WAYLAND_DISPLAY "
                              << (c.waylandDisplay ? c.waylandDisplay : "unset")
                              << ", QT_QPA_PLATFORM " << (c.platform ? c.platform : "unset");
  }
}

}  // namespace
