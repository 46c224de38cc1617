// SPDX-License-Identifier: MIT
// Moves the pointer over a window the way a user does, turn about between two
// points, each movement entering through the window system's own path (as
// the platform plugin hands a movement to Qt), and has each movement's repaint
// painted and flushed before it returns. Measuring it is the caller's job.
#pragma once

#include <QObject>
#include <QPoint>
#include <QWidget>

#include "forms/Image.h"

// The middle of a control, where the driver points at it.
QPoint MiddleOf(const forms::TImage& image);

class HoverDriver final : public QObject {
 public:
  HoverDriver(QWidget& window, QPoint first, QPoint second);
  ~HoverDriver() override;

  // One movement: what its handler does, then the repaint of what changed.
  void Hover();
  // Paint events the window has had since the driver was made.
  long Paints() const { return paints_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  QPoint targets_[2];
  int next_ = 0;
  int timestamp_ = 0;
  long paints_ = 0;
};
