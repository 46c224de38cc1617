// SPDX-License-Identifier: MIT
#include "forms/qt/QtEnvironment.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "forms/qt/QtBuses.h"

namespace forms::qt {

namespace {

using namespace std::chrono_literals;

// Long enough for a bus on a busy machine, short enough not to be a hang.
constexpr auto BusDeadline = 1500ms;

// An address of no known kind makes every connection fail at once.
constexpr const char* NoBus = "disabled:";

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// The session bus libdbus looks for itself when no address is given.
std::filesystem::path RuntimeFolderBus() {
  if (!IsSet("XDG_RUNTIME_DIR")) return {};
  std::filesystem::path bus = std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "bus";
  std::error_code error;
  return std::filesystem::is_socket(bus, error) ? bus : std::filesystem::path();
}

// Qt's accessibility bridge asks for the session bus as the window is shown.
// With no address and no bus in the runtime folder, libdbus runs
// `dbus-launch --autolaunch`, whose daemon outlives the program.
void UseOnlyARunningSessionBus() {
  if (IsSet("DBUS_SESSION_BUS_ADDRESS")) return;
  const std::filesystem::path bus = RuntimeFolderBus();
  ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.empty() ? NoBus : ("unix:path=" + bus.string()).c_str(),
           1);
}

// Qt reads whether assistive tools are on once, as it finds the accessibility
// bus, and never again: a screen reader started later would find no window.
// So the program joins that bus whenever there is one, as GTK programs do.
void StayReachableByAssistiveTools() {
  if (!IsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
    ::setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
}

// GLib's main loop, which Qt runs by default, answers a failed allocation by
// aborting, or by logging the failure, which allocates, until the thread's
// stack overflows where no handler can run. Qt's own loop fails where the
// start-up guard sees it; only a capped address space runs out so early.
void FailInTheOpenWhereMemoryIsCapped() {
  rlimit space{};
  if (::getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY &&
      !IsSet("QT_NO_GLIB"))
    ::setenv("QT_NO_GLIB", "1", 1);
}

// Qt finds the accessibility bus at the address it is given, or else asks the
// session bus for it, and waits for either without a bound as the window is
// made. A bus that keeps silent is put out of Qt's reach: the window opens,
// without assistive tools.
void ShunSilentBus(const std::string& programName) {
  struct Bus {
    const char* variable;
    const char* name;
  };
  const Bus bus = IsSet("AT_SPI_BUS_ADDRESS") ? Bus{"AT_SPI_BUS_ADDRESS", "accessibility"}
                                              : Bus{"DBUS_SESSION_BUS_ADDRESS", "session"};
  const std::string address = std::getenv(bus.variable);
  if (address == NoBus || BusAnswers(address, BusDeadline)) return;
  ::setenv(bus.variable, NoBus, 1);
  std::fprintf(stderr, "%s: the %s bus does not answer; going on without assistive tools\n",
               programName.c_str(), bus.name);
}

}  // namespace

QtEnvironment::QtEnvironment(const std::string& programName) {
  if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "%s: no display to open the window on (DISPLAY is not set)\n",
                 programName.c_str());
    std::exit(EXIT_FAILURE);
  }
  UseOnlyARunningSessionBus();
  StayReachableByAssistiveTools();
  FailInTheOpenWhereMemoryIsCapped();
  ShunSilentBus(programName);
}

}  // namespace forms::qt
