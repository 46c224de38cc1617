// SPDX-License-Identifier: MIT
// The cost of one hover over a portrait, the whole way: a Qt mouse event to
// the real main window, the five picture loads it makes, and the repaint.
// Beside it, the floor: the least work any hover needs, which is reading the
// same five files, decoding them as the front end does and drawing each once.
// Run it from a folder that holds graph/.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/HoverDriver.h"
#include "forms/BitmapDecoder.h"
#include "forms/qt/QtApplication.h"
#include "window/PictureFiles.h"
#include "window/Unit1.h"

namespace {

// A failed load would open a modal box that nobody closes here.
class BenchApplication final : public forms::qt::QtApplication {
 public:
  using QtApplication::QtApplication;

 protected:
  void ShowErrorBox(const std::string&, const std::string& message) override {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(1);
  }
};

std::vector<std::uint8_t> PlainRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (fd < 0 || ::fstat(fd, &status) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
  const ssize_t got = ::read(fd, bytes.data(), bytes.size());
  ::close(fd);
  if (got != static_cast<ssize_t>(bytes.size())) std::exit(1);
  return bytes;
}

// One driver for every run, so that each run's first movement goes to the
// other portrait and changes pictures like the rest.
void BM_Hover(benchmark::State& state, HoverDriver* driver) {
  const long paintsBefore = driver->Paints();
  for (auto _ : state) driver->Hover();
  // One paint per hover shows the repaint happened inside the timed loop.
  state.counters["paints"] = benchmark::Counter(
      static_cast<double>(driver->Paints() - paintsBefore), benchmark::Counter::kAvgIterations);
}

void BM_HoverFloor(benchmark::State& state) {
  const std::array<const forms::TImage*, 5> races = {&frmVandrel->imgMalok, &frmVandrel->imgPeleng,
                                                     &frmVandrel->imgMan, &frmVandrel->imgFeyan,
                                                     &frmVandrel->imgGaal};
  // The files and places of the same two hovers the window gets, Malok then Peleng.
  struct Draw {
    std::string file;
    QPoint at;
  };
  std::array<std::vector<Draw>, 2> hovers;
  for (int k : {1, 2}) {
    for (const PictureChange& change : HoverRace(k).pictures) {
      const forms::Rect& r = races[static_cast<std::size_t>(change.portrait)]->Bounds();
      hovers[static_cast<std::size_t>(k - 1)].push_back(
          {PortraitFile(change.portrait, change.state), {r.left, r.top}});
    }
  }
  QImage window(frmVandrel->ClientSize.width, frmVandrel->ClientSize.height, QImage::Format_RGB32);
  window.fill(Qt::black);
  int next = 0;
  for (auto _ : state) {
    QPainter painter(&window);
    for (const Draw& draw : hovers[static_cast<std::size_t>(next)]) {
      const std::vector<std::uint8_t> bytes = PlainRead(draw.file);
      const forms::TPicture picture = forms::DecodeBmp(bytes);
      const QImage view(reinterpret_cast<const uchar*>(picture.Pixels().data()), picture.Width(),
                        picture.Height(), picture.Width() * 4, QImage::Format_RGB32);
      painter.drawImage(draw.at, view);
    }
    next = 1 - next;
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  BenchApplication application(argc, argv);
  application.CreateForm(frmVandrel);
  QWidget& window = forms::qt::QtApplication::WindowOf(*frmVandrel);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  HoverDriver driver(window, frmVandrel->imgMalok, frmVandrel->imgPeleng);
  benchmark::RegisterBenchmark("hover", BM_Hover, &driver);
  benchmark::RegisterBenchmark("floor", BM_HoverFloor);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
