// SPDX-License-Identifier: MIT
// The same-work floor of a start: a plain Qt widget of the main window's
// client size that reads and decodes the eleven starting pictures with our
// decoder, keys them on their bottom-left pixel, and draws them with the five
// captions in one frame, then stops after that frame (bench/FirstFrame.h).
// None of the forms library's controls, layout, checks or error handling.
// Run it from a folder that holds graph/.
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "bench/FirstFrame.h"
#include "bench/FloorPictures.h"
#include "bench/PeakMemory.h"

namespace {

struct Placed {
  const char* file;
  QPoint at;
};

// The main window's pictures in its paint order, the background first.
constexpr std::array<Placed, 11> Pictures = {{
    {"graph/vandrel.bmp", {11, 1}},
    {"graph/gaal_1.bmp", {383, 150}},
    {"graph/fey_1.bmp", {326, 75}},
    {"graph/man_1.bmp", {226, 55}},
    {"graph/peleng_1.bmp", {126, 75}},
    {"graph/malok_1.bmp", {73, 150}},
    {"graph/_warrior_1.bmp", {73, 284}},
    {"graph/_merc_1.bmp", {126, 357}},
    {"graph/_torgash_1.bmp", {226, 388}},
    {"graph/_korsar_1.bmp", {326, 356}},
    {"graph/_pirate_1.bmp", {383, 284}},
}};

constexpr std::array<const char*, 5> Captions = {
    "Малоки:", "Пеленги:", "Люди:", "Фэяне:", "Гаальцы:"};

class SameWorkWindow final : public QWidget {
 public:
  SameWorkWindow() {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window loads its pictures as it is made, before it is shown.
    for (const Placed& placed : Pictures) pictures_.push_back(ReadKeyedPicture(placed.file));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    for (std::size_t k = 0; k < Pictures.size(); ++k) {
      painter.drawImage(Pictures[k].at, ImageOf(pictures_[k]));
    }
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::Midlight));
    for (std::size_t k = 0; k < Captions.size(); ++k) {
      painter.drawText(QRect(214, 196 + 25 * static_cast<int>(k), 0, 0),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                       QString::fromUtf8(Captions[k]));
    }
  }

 private:
  std::vector<forms::TPicture> pictures_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  SameWorkWindow window;
  window.setFixedSize(534, 508);
  const AfterFirstFrame stop(window, [] {
    std::printf("peak-kb after start: %ld\n", PeakResidentKb());
    QApplication::quit();
  });
  window.show();
  return QApplication::exec();
}
