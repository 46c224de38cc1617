// SPDX-License-Identifier: MIT
#include "bench/HoverDriver.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

QPoint MiddleOf(const forms::TImage& image) {
  const forms::Rect& r = image.Bounds();
  return {r.left + r.width / 2, r.top + r.height / 2};
}

HoverDriver::HoverDriver(QWidget& window, QPoint first, QPoint second)
    : window_(window), targets_{first, second} {
  window_.installEventFilter(this);
}

HoverDriver::~HoverDriver() { window_.removeEventFilter(this); }

void HoverDriver::Hover() {
  const QPoint at = targets_[next_];
  next_ = 1 - next_;
  // Delivered at once, through QGuiApplication and the widget's window, as
  // every movement of a real pointer is.
  qt_handleMouseEvent(window_.windowHandle(), at, window_.mapToGlobal(at), Qt::NoButton,
                      Qt::NoButton, QEvent::MouseMove, Qt::NoModifier, ++timestamp_);
  // The changed controls asked for an update; delivering it paints them and
  // flushes the backing store now rather than at the next turn of the loop.
  // All posted events go, as the loop would send them: Qt drops the spent
  // entries from its queue only then, and a queue that grows would slow every
  // later movement.
  QCoreApplication::sendPostedEvents();
}

bool HoverDriver::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Paint) ++paints_;
  return false;
}
