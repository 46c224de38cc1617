// SPDX-License-Identifier: MIT
#include "forms/qt/QtSession.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace forms::qt {

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// The session bus libdbus looks for itself when no address is given.
bool RuntimeFolderHasBus() {
  if (!IsSet("XDG_RUNTIME_DIR")) return false;
  std::error_code error;
  return std::filesystem::is_socket(std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "bus",
                                    error);
}

// Qt's accessibility bridge asks for the session bus as the window is shown.
// With no address and no bus in the runtime folder, libdbus runs
// `dbus-launch --autolaunch`, whose daemon outlives the program. An address
// of no known kind makes every connection fail at once instead.
void UseOnlyARunningSessionBus() {
  if (IsSet("DBUS_SESSION_BUS_ADDRESS") || RuntimeFolderHasBus()) return;
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

// Qt reads whether assistive tools are on once, as it finds the accessibility
// bus, and never again: a screen reader started later would find no window.
// So the program joins that bus whenever there is one, as GTK programs do.
void StayReachableByAssistiveTools() {
  if (!IsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
    ::setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
}

std::string startingProgram;
QtMessageHandler qtsOwnHandler = nullptr;

// A display that names no server, or a platform Qt cannot load, is a fatal
// error inside Qt's start, which aborts with a core dump; Qt has said why in
// the lines before, so end as when no display is named at all.
void EndAStartWithNoDisplay(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
  if (type != QtFatalMsg) return qtsOwnHandler(type, context, message);
  std::fprintf(stderr, "%s: no display to open the window on (none that Qt could open)\n",
               startingProgram.c_str());
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

QtSession::QtSession(const std::string& programName) {
  if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "%s: no display to open the window on (DISPLAY is not set)\n",
                 programName.c_str());
    std::exit(EXIT_FAILURE);
  }
  UseOnlyARunningSessionBus();
  StayReachableByAssistiveTools();
  startingProgram = programName;
  qtsOwnHandler = qInstallMessageHandler(EndAStartWithNoDisplay);
}

void QtSession::Started() { qInstallMessageHandler(qtsOwnHandler); }

}  // namespace forms::qt
