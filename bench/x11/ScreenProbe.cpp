// SPDX-License-Identifier: MIT
// Times what a user of a real X server sees, for bench/x11/desktop.py: it
// waits on the server's damage reports and compares the screen's pixels in a
// rectangle with what they should become, so that a time ends when the
// pixels are on the screen, not when a program thinks it has drawn them.
//   grab X Y W H FILE                 writes the rectangle's pixels
//   start X Y W H FILE -- COMMAND...  runs COMMAND, prints the milliseconds
//                                     until the rectangle shows FILE, stops it
//   hover X Y W H PID SERVER N AX AY A BX BY B
//                                     moves the pointer (XTest) N times, in
//                                     turn to A's point until the rectangle
//                                     shows A and to B's until it shows B;
//                                     prints the median microseconds a move
//                                     and the processor time a move of PID
//                                     and of the X server's process SERVER
//   storm PID HZ SECONDS AX AY BX BY  moves the pointer HZ times a second
//                                     between the two points; prints PID's
//                                     share of one core
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "screen_probe: %s\n", why.c_str());
  std::exit(1);
}

struct Area {
  int x, y, width, height;
};

class ScreenWatch {
 public:
  ScreenWatch() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) Fail("no X display");
    root_ = DefaultRootWindow(display_);
    int error = 0;
    if (!XDamageQueryExtension(display_, &damageEvent_, &error)) Fail("no DAMAGE extension");
    damage_ = XDamageCreate(display_, root_, XDamageReportNonEmpty);
    XSync(display_, False);
  }
  ~ScreenWatch() {
    XDamageDestroy(display_, damage_);
    XCloseDisplay(display_);
  }
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  // The rectangle's pixels, their unused top byte cleared.
  std::vector<std::uint32_t> Grab(const Area& area) {
    XImage* image = XGetImage(display_, root_, area.x, area.y, static_cast<unsigned>(area.width),
                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (image == nullptr || image->bits_per_pixel != 32) Fail("cannot read the screen");
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.width * area.height));
    for (int y = 0; y < area.height; ++y) {
      const char* row = image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
      std::memcpy(&pixels[static_cast<std::size_t>(y * area.width)], row,
                  static_cast<std::size_t>(area.width) * 4);
    }
    XDestroyImage(image);
    for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
  }

  // Waits, a damage report at a time, until the rectangle shows `wanted`.
  void AwaitPixels(const Area& area, const std::vector<std::uint32_t>& wanted,
                   std::chrono::seconds patience) {
    const auto deadline = Clock::now() + patience;
    XDamageSubtract(display_, damage_, None, None);
    XFlush(display_);
    while (Grab(area) != wanted) {
      AwaitDamage(deadline);
      XDamageSubtract(display_, damage_, None, None);
      XFlush(display_);
    }
  }

  void MovePointer(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XFlush(display_);
  }

 private:
  void AwaitDamage(Clock::time_point deadline) {
    for (;;) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == damageEvent_ + XDamageNotify) return;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) Fail("the screen never showed the pixels awaited");
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      ::poll(&connection, 1, static_cast<int>(left));
    }
  }

  Display* display_;
  Window root_ = 0;
  int damageEvent_ = 0;
  Damage damage_ = 0;
};

std::vector<std::uint32_t> ReadPixels(const std::string& path, const Area& area) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.width * area.height));
  std::ifstream file(path, std::ios::binary);
  file.read(reinterpret_cast<char*>(pixels.data()),
            static_cast<std::streamsize>(pixels.size() * 4));
  if (!file) Fail("cannot read " + path);
  return pixels;
}

// Processor time of a process, all its threads, in microseconds: the
// scheduler's own count in nanoseconds, far finer than the clock ticks of
// /proc/PID/stat.
double CpuMicroseconds(pid_t pid) {
  const std::filesystem::path threads = "/proc/" + std::to_string(pid) + "/task";
  double total = 0;
  std::error_code error;
  for (const auto& thread : std::filesystem::directory_iterator(threads, error)) {
    std::ifstream schedstat(thread.path() / "schedstat");
    long long ns = 0;
    if (schedstat >> ns) total += static_cast<double>(ns) / 1000;
  }
  if (error || total == 0) Fail("cannot read the processor time of " + std::to_string(pid));
  return total;
}

double Microseconds(Clock::duration span) {
  return std::chrono::duration<double, std::micro>(span).count();
}

int Start(ScreenWatch& screen, const Area& area, const std::string& reference, char** command) {
  const std::vector<std::uint32_t> wanted = ReadPixels(reference, area);
  if (screen.Grab(area) == wanted) Fail("the screen shows the pixels before the start");
  const auto started = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(command[0], command);
    _exit(127);
  }
  screen.AwaitPixels(area, wanted, std::chrono::seconds(30));
  std::printf("ms: %.3f\n", Microseconds(Clock::now() - started) / 1000);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  return 0;
}

int Hover(ScreenWatch& screen, const Area& area, pid_t pid, pid_t server, int count,
          char** targets) {
  struct Target {
    int x, y;
    std::vector<std::uint32_t> pixels;
  };
  const Target places[2] = {
      {std::atoi(targets[0]), std::atoi(targets[1]), ReadPixels(targets[2], area)},
      {std::atoi(targets[3]), std::atoi(targets[4]), ReadPixels(targets[5], area)}};
  // The pointer starts on the first place, its picture shown.
  screen.MovePointer(places[0].x, places[0].y);
  screen.AwaitPixels(area, places[0].pixels, std::chrono::seconds(10));
  std::vector<double> times;
  const double cpuBefore = CpuMicroseconds(pid);
  const double serverBefore = CpuMicroseconds(server);
  for (int k = 1; k <= count; ++k) {
    const Target& place = places[k % 2];
    const auto moved = Clock::now();
    screen.MovePointer(place.x, place.y);
    screen.AwaitPixels(area, place.pixels, std::chrono::seconds(10));
    times.push_back(Microseconds(Clock::now() - moved));
  }
  const double cpu = (CpuMicroseconds(pid) - cpuBefore) / count;
  const double serverCpu = (CpuMicroseconds(server) - serverBefore) / count;
  std::nth_element(times.begin(), times.begin() + count / 2, times.end());
  std::printf("latency-us: %.1f\ncpu-us: %.1f\nserver-cpu-us: %.1f\n",
              times[static_cast<std::size_t>(count / 2)], cpu, serverCpu);
  return 0;
}

int Storm(ScreenWatch& screen, pid_t pid, int rate, int seconds, char** points) {
  const int xs[2] = {std::atoi(points[0]), std::atoi(points[2])};
  const int ys[2] = {std::atoi(points[1]), std::atoi(points[3])};
  const auto step = std::chrono::nanoseconds(1'000'000'000 / rate);
  const auto started = Clock::now();
  const double cpuBefore = CpuMicroseconds(pid);
  for (int k = 0; k < rate * seconds; ++k) {
    std::this_thread::sleep_until(started + k * step);
    screen.MovePointer(xs[k % 2], ys[k % 2]);
  }
  const double cpu = CpuMicroseconds(pid) - cpuBefore;
  std::printf("cpu-percent: %.1f\n", 100 * cpu / Microseconds(Clock::now() - started));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const auto areaAt = [argv](int k) {
    return Area{std::atoi(argv[k]), std::atoi(argv[k + 1]), std::atoi(argv[k + 2]),
                std::atoi(argv[k + 3])};
  };
  ScreenWatch screen;
  if (mode == "grab" && argc == 7) {
    const Area area = areaAt(2);
    const std::vector<std::uint32_t> pixels = screen.Grab(area);
    std::ofstream file(argv[6], std::ios::binary);
    file.write(reinterpret_cast<const char*>(pixels.data()),
               static_cast<std::streamsize>(pixels.size() * 4));
    return file ? 0 : 1;
  }
  if (mode == "start" && argc > 8 && std::strcmp(argv[7], "--") == 0) {
    return Start(screen, areaAt(2), argv[6], argv + 8);
  }
  if (mode == "hover" && argc == 15) {
    return Hover(screen, areaAt(2), std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8]),
                 argv + 9);
  }
  if (mode == "storm" && argc == 9) {
    return Storm(screen, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), argv + 5);
  }
  std::fprintf(stderr, "usage: see %s's opening comment\n", argv[0]);
  return 2;
}
