// SPDX-License-Identifier: MIT
#include "forms/qt/QtSession.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <mutex>
#include <new>
#include <vector>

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

// A start that fails for want of memory fails at whatever needed it next: a
// library Qt loads, a thread it starts, an allocation, a pointer a failed
// call left null. Little address space left tells that cause from others.
bool ShortOfMemory() {
  constexpr std::size_t Room = 16 << 20;  // a thread's stack and then some
  void* probe =
      ::mmap(nullptr, Room, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (probe == MAP_FAILED) return errno == ENOMEM;
  ::munmap(probe, Room);
  return false;
}

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

constexpr int FailureSignals[] = {SIGSEGV, SIGBUS, SIGABRT};

std::string startingProgram;
std::string outOfMemoryLine;  // written as it stands from a signal handler
// Qt may speak from any of its threads.
std::atomic<bool> starting = false;
std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler qtsOwnHandler = nullptr;
std::terminate_handler previousTerminate = nullptr;

[[noreturn]] void EndForLackOfMemory(const std::string& reason) {
  std::fprintf(stderr, "%s: not enough memory to start (%s)\n", startingProgram.c_str(),
               reason.c_str());
  std::_Exit(EXIT_FAILURE);
}

// A display that names no server, or a platform Qt cannot load, is a fatal
// error inside Qt's start, which aborts with a core dump; end as when no
// display is named at all.
[[noreturn]] void EndAStartWithNoDisplay() {
  std::fprintf(stderr, "%s: no display to open the window on (none that Qt could open)\n",
               startingProgram.c_str());
  std::_Exit(EXIT_FAILURE);
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Said when the session names no runtime folder; the program keeps nothing there.
  if (text.startsWith(QLatin1String("QStandardPaths: "))) return;
  if (!starting) return qtsOwnHandler(type, context, text);
  // The thread would never run, and what waits for it would wait for ever.
  static const QLatin1String noThread("QThread::start: Thread creation error (");
  if (text.startsWith(noThread) && text.endsWith(QLatin1Char(')'))) {
    EndForLackOfMemory(text.mid(noThread.size(), text.size() - noThread.size() - 1).toStdString());
  }
  if (type == QtFatalMsg) {
    if (ShortOfMemory()) EndForLackOfMemory(std::strerror(ENOMEM));
    EndAStartWithNoDisplay();
  }
  const std::lock_guard lock(heldLock);
  if (!starting) return qtsOwnHandler(type, context, text);
  held.push_back({type, context.category != nullptr ? context.category : "", text});
}

void EndUnlessMemory(int signal) {
  if (ShortOfMemory()) {
    [[maybe_unused]] const ssize_t written =
        ::write(STDERR_FILENO, outOfMemoryLine.data(), outOfMemoryLine.size());
    ::_exit(EXIT_FAILURE);
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void TerminateStarting() {
  try {
    if (const std::exception_ptr thrown = std::current_exception()) std::rethrow_exception(thrown);
  } catch (const std::bad_alloc&) {
    EndForLackOfMemory(std::strerror(ENOMEM));
  } catch (...) {
  }
  previousTerminate();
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
  outOfMemoryLine = programName + ": not enough memory to start (" + std::strerror(ENOMEM) + ")\n";
  starting = true;
  qtsOwnHandler = qInstallMessageHandler(HandleMessage);
  previousTerminate = std::set_terminate(TerminateStarting);
  // GLib's allocator aborts when it runs out, after a line of its own.
  for (const int signal : FailureSignals) std::signal(signal, EndUnlessMemory);
}

void QtSession::Started() {
  starting = false;
  for (const int signal : FailureSignals) std::signal(signal, SIG_DFL);
  std::set_terminate(previousTerminate);
  std::vector<HeldMessage> said;
  {
    const std::lock_guard lock(heldLock);
    said.swap(held);
  }
  for (const HeldMessage& message : said) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    qtsOwnHandler(message.type, context, message.text);
  }
}

}  // namespace forms::qt
