// The least a Qt Widgets program can do to show a window: a plain widget of
// the main window's size that fills itself once, then the loop quits after
// that first frame. Start-up and memory of the program are weighed against it.
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdio>

#include "bench/FirstPaint.h"
#include "bench/PeakMemory.h"

namespace {

class FilledWidget final : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  FilledWidget window;
  window.setFixedSize(534, 508);
  const AfterFirstPaint stop(window, [] {
    std::printf("peak-kb after start: %ld\n", PeakResidentKb());
    QApplication::quit();
  });
  window.show();
  return QApplication::exec();
}
