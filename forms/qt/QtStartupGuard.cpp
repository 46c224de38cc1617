// SPDX-License-Identifier: MIT
#include "forms/qt/QtStartupGuard.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace forms::qt {

namespace {

// Far beyond any start that is merely slow, and short of one a user gives up on.
constexpr unsigned WatchdogSeconds = 10;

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

constexpr int FailureSignals[] = {SIGSEGV, SIGBUS, SIGABRT};

// Filled without allocating as the libraries load; written as they stand
// from a signal handler.
char programName[256] = "vandrel";
char outOfMemoryLine[384];
char noWindowLine[384];
// From the load of the libraries to the first frame; Qt may speak from any of its threads.
std::atomic<bool> starting = false;
// While starting, standard error is a file in memory, and the caller's is kept here.
int callersError = -1;
int heldError = -1;
QtMessageHandler qtsOwnHandler = nullptr;
std::terminate_handler previousTerminate = nullptr;

int ErrorOutput() { return callersError >= 0 ? callersError : STDERR_FILENO; }

// Ends the start with `line` alone: threads that fail at once say it once.
[[noreturn]] void EndWith(const char* line) {
  static std::atomic_flag ending = ATOMIC_FLAG_INIT;
  if (ending.test_and_set()) {
    for (;;) ::pause();  // the first is ending the process
  }
  [[maybe_unused]] const ssize_t written = ::write(ErrorOutput(), line, std::strlen(line));
  ::_exit(EXIT_FAILURE);
}

// The executable's file name, as the kernel knows it.
void NameTheProgram() {
  char path[4096];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return;
  path[length] = '\0';
  const char* slash = std::strrchr(path, '/');
  const char* name = slash != nullptr ? slash + 1 : path;
  const std::size_t size = std::min(std::strlen(name), sizeof programName - 1);
  std::memcpy(programName, name, size);
  programName[size] = '\0';
}

// Standard error is the caller's again, with what it held; safe in a signal handler.
void ReleaseStandardError() {
  if (heldError < 0) return;
  ::dup2(callersError, STDERR_FILENO);
  char buffer[4096];
  off_t at = 0;
  for (ssize_t got; (got = ::pread(heldError, buffer, sizeof buffer, at)) > 0; at += got) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, buffer, got);
  }
  ::close(heldError);
  ::close(callersError);
  heldError = callersError = -1;
}

void HoldStandardError() {
  heldError = ::memfd_create("held-stderr", MFD_CLOEXEC);
  if (heldError < 0) return;
  callersError = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (callersError < 0 || ::dup2(heldError, STDERR_FILENO) < 0) {
    ::close(heldError);
    if (callersError >= 0) ::close(callersError);
    heldError = callersError = -1;
  }
}

[[noreturn]] void EndForLackOfMemory(const char* reason) {
  char line[512];
  std::snprintf(line, sizeof line, "%s: not enough memory to start (%s)\n", programName, reason);
  EndWith(line);
}

[[noreturn]] void EndUnlessMemory(const char* otherwise) {
  if (ShortOfMemory()) EndForLackOfMemory(std::strerror(ENOMEM));
  char line[512];
  std::snprintf(line, sizeof line, "%s: cannot start (%s)\n", programName, otherwise);
  EndWith(line);
}

// A display that names no server, or a platform Qt cannot load, is a fatal
// error inside Qt's start, which aborts with a core dump; end as when no
// display is named at all.
[[noreturn]] void EndAStartWithNoDisplay() {
  char line[512];
  std::snprintf(line, sizeof line,
                "%s: no display to open the window on (none that Qt could open)\n", programName);
  EndWith(line);
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Said when the session names no runtime folder; the program keeps nothing there.
  if (text.startsWith(QLatin1String("QStandardPaths: "))) return;
  if (starting) {
    // The thread would never run, and what waits for it would wait for ever.
    static const QLatin1String noThread("QThread::start: Thread creation error (");
    if (text.startsWith(noThread) && text.endsWith(QLatin1Char(')'))) {
      EndForLackOfMemory(
          text.mid(noThread.size(), text.size() - noThread.size() - 1).toStdString().c_str());
    }
    if (type == QtFatalMsg) {
      if (ShortOfMemory()) EndForLackOfMemory(std::strerror(ENOMEM));
      EndAStartWithNoDisplay();
    }
  }
  qtsOwnHandler(type, context, text);
}

// Xlib's assertions and GLib's allocator abort when memory runs out, after a
// line of their own, which stays held.
void EndOnSignal(int signal) {
  if (ShortOfMemory()) {
    EndWith(outOfMemoryLine);
  }
  ReleaseStandardError();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// A start stuck for good, as Qt's is when its display connection fails half-made.
void EndOnWatchdog(int) { EndWith(ShortOfMemory() ? outOfMemoryLine : noWindowLine); }

void TerminateStarting() {
  try {
    if (const std::exception_ptr thrown = std::current_exception()) std::rethrow_exception(thrown);
  } catch (const std::bad_alloc&) {
    EndForLackOfMemory(std::strerror(ENOMEM));
  } catch (...) {
  }
  ReleaseStandardError();
  previousTerminate();
}

// Qt and Xlib end the process themselves when the display connection breaks,
// which it does when it cannot allocate; whatever else ends the program while
// it starts leaves what it held said.
void ReleaseAtExit() {
  if (!starting) return;
  if (ShortOfMemory()) EndWith(outOfMemoryLine);
  ReleaseStandardError();
}

// Everything but Qt's own parts of the guard, which wait for Qt.
void Arm() {
  if (const std::terminate_handler previous = std::set_terminate(TerminateStarting);
      previous != TerminateStarting) {
    previousTerminate = previous;
  }
  NameTheProgram();
  std::snprintf(outOfMemoryLine, sizeof outOfMemoryLine, "%s: not enough memory to start (%s)\n",
                programName, std::strerror(ENOMEM));
  std::snprintf(noWindowLine, sizeof noWindowLine, "%s: cannot start (no window after %u s)\n",
                programName, WatchdogSeconds);
  HoldStandardError();
  [[maybe_unused]] static const bool releasesAtExit = std::atexit(ReleaseAtExit) == 0;
  for (const int signal : FailureSignals) std::signal(signal, EndOnSignal);
  starting = true;
}

// The libraries allocate as they load, before main, and some of them end the
// process when they cannot: a start short of memory may fail there already.
// The executable's pre-initialisers run before any library's.
void GuardTheLoad(int, char**, char**) { Arm(); }
[[gnu::used, gnu::section(".preinit_array")]] void (*const guardTheLoad)(int, char**,
                                                                         char**) = GuardTheLoad;

}  // namespace

QtStartupGuard::QtStartupGuard() {
  // A second application in one process starts anew.
  if (!starting) Arm();
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(ReleaseStandardError);
#endif
  if (const QtMessageHandler previous = qInstallMessageHandler(HandleMessage);
      previous != HandleMessage) {
    qtsOwnHandler = previous;
  }
  std::signal(SIGALRM, EndOnWatchdog);
  ::alarm(WatchdogSeconds);
}

void QtStartupGuard::WindowShown() {
  ::alarm(0);
  std::signal(SIGALRM, SIG_DFL);
}

void QtStartupGuard::FirstFrame(bool drawn) {
  if (!starting) return;
  if (!drawn) EndUnlessMemory("the window cannot be drawn");
  StandDown();
}

QtStartupGuard::~QtStartupGuard() {
  if (starting) StandDown();
}

void QtStartupGuard::StandDown() {
  WindowShown();
  starting = false;
  for (const int signal : FailureSignals) std::signal(signal, SIG_DFL);
  std::set_terminate(previousTerminate);
  ReleaseStandardError();
}

}  // namespace forms::qt
