// SPDX-License-Identifier: MIT
// The least a Qt Widgets program can do to show a window like ours: a plain
// widget of the main window's size that fills itself once, then stops after
// that first frame (bench/FirstFrame.h). With "--text" it also draws one line
// in the labels' font and colour, so it pays the font machinery any window
// with text pays.
// Start-up and memory of the program are weighed against both.
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "bench/FirstFrame.h"
#include "bench/PeakMemory.h"

namespace {

class FilledWidget final : public QWidget {
 public:
  explicit FilledWidget(bool withText) : withText_(withText) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!withText_) return;
    // The labels' font already named by the stand-in that draws it.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::Midlight));
    painter.drawText(QPoint(214, 206), QStringLiteral("Малоки:"));
  }

 private:
  bool withText_;
};

}  // namespace

int main(int argc, char** argv) {
  const bool withText = argc == 2 && std::strcmp(argv[1], "--text") == 0;
  QApplication application(argc, argv);
  FilledWidget window(withText);
  window.setFixedSize(534, 508);
  const AfterFirstFrame stop(window, [] {
    std::printf("peak-kb after start: %ld\n", PeakResidentKb());
    QApplication::quit();
  });
  window.show();
  return QApplication::exec();
}
