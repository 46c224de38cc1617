// SPDX-License-Identifier: MIT
// The cost of one hover over a portrait, the whole way: a pointer movement
// entering Qt as the window system hands it over, the real main window's
// handler with its five picture loads, the repaint and the flush. Beside it,
// the floor (bench/SameWorkWindow.h), which gets the same movements the same
// way. Run it from a folder that holds graph/.
#include <benchmark/benchmark.h>

#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/HoverDriver.h"
#include "bench/SameWorkWindow.h"
#include "forms/qt/QtApplication.h"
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

// One driver for each window for every run, so that each run's first
// movement goes to the other portrait and changes pictures like the rest.
void BM_Hover(benchmark::State& state, HoverDriver* driver) {
  const long paintsBefore = driver->Paints();
  for (auto _ : state) driver->Hover();
  // One paint per hover shows the repaint happened inside the timed loop.
  state.counters["paints"] = benchmark::Counter(
      static_cast<double>(driver->Paints() - paintsBefore), benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  BenchApplication application(argc, argv);
  application.CreateForm(frmVandrel);
  QWidget& window = forms::qt::QtApplication::WindowOf(*frmVandrel);
  SameWorkWindow floor(*frmVandrel);
  window.show();
  floor.show();
  if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&floor)) return 1;

  const QPoint malok = MiddleOf(frmVandrel->imgMalok);
  const QPoint peleng = MiddleOf(frmVandrel->imgPeleng);
  HoverDriver hover(window, malok, peleng);
  HoverDriver floorHover(floor, malok, peleng);
  benchmark::RegisterBenchmark("hover", BM_Hover, &hover);
  benchmark::RegisterBenchmark("floor", BM_Hover, &floorHover);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
