// SPDX-License-Identifier: MIT
// The cost of one hover over a portrait, the whole way: a pointer movement
// entering Qt as the window system hands it over, the real main window's
// handler with its five picture loads, the repaint and the flush. Beside it,
// the floor: a plain widget that gets the same movements the same way and
// does only what no hover can skip: it reads the same five files (one call
// each) and decodes them with our decoder, keys them, and for the two
// portraits that change redraws the background under them and draws them,
// flushed once. Run it from a folder that holds graph/.
#include <benchmark/benchmark.h>

#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/FloorPictures.h"
#include "bench/HoverDriver.h"
#include "forms/bitmap/BitmapDecoder.h"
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

QRect ToQRect(const forms::Rect& r) { return {r.left, r.top, r.width, r.height}; }

class FloorWindow final : public QWidget {
 public:
  FloorWindow()
      : background_(ReadKeyedPicture(std::string(BackgroundFile))),
        backgroundAt_(frmVandrel->img.Bounds().left, frmVandrel->img.Bounds().top) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFixedSize(frmVandrel->ClientSize.width, frmVandrel->ClientSize.height);
    const std::array<const forms::TImage*, 5> races = {&frmVandrel->imgMalok,
                                                       &frmVandrel->imgPeleng, &frmVandrel->imgMan,
                                                       &frmVandrel->imgFeyan, &frmVandrel->imgGaal};
    for (std::size_t k = 0; k < races.size(); ++k) {
      places_[k] = ToQRect(races[k]->Bounds());
      states_[k] = PortraitState::Normal;
      pictures_[k] = ReadKeyedPicture(PortraitFile(static_cast<Portrait>(k), states_[k]));
    }
  }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    const int race = places_[0].contains(event->position().toPoint()) ? 1 : 2;
    for (const PictureChange& change : HoverRace(race).pictures) {
      const auto k = static_cast<std::size_t>(change.portrait);
      forms::TPicture picture = ReadKeyedPicture(PortraitFile(change.portrait, change.state));
      if (change.state == states_[k]) continue;
      states_[k] = change.state;
      pictures_[k] = std::move(picture);
      update(places_[k]);
    }
  }

  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    for (const QRect& area : event->region()) {
      painter.setClipRect(area);
      painter.fillRect(area, Qt::black);
      // Only the part of each picture under the area, as a blit needs.
      painter.drawImage(area.topLeft(), ImageOf(background_), area.translated(-backgroundAt_));
      for (std::size_t k = 0; k < places_.size(); ++k) {
        const QRect part = places_[k].intersected(area);
        if (!part.isEmpty()) {
          painter.drawImage(part.topLeft(), ImageOf(pictures_[k]),
                            part.translated(-places_[k].topLeft()));
        }
      }
    }
  }

 private:
  forms::TPicture background_;
  QPoint backgroundAt_;
  std::array<QRect, 5> places_;
  std::array<PortraitState, 5> states_;
  std::array<forms::TPicture, 5> pictures_;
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
  FloorWindow floor;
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
