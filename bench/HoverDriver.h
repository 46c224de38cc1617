// SPDX-License-Identifier: MIT
// Moves the pointer over the main window the way a user does, turn about over
// two portraits of one group, as real Qt mouse events, and has each movement's
// repaint done before it returns. Measuring it is the caller's job.
#pragma once

#include <QObject>
#include <QPoint>
#include <QWidget>

#include "forms/Image.h"

class HoverDriver final : public QObject {
 public:
  HoverDriver(QWidget& window, const forms::TImage& first, const forms::TImage& second);
  ~HoverDriver() override;

  // One movement: its handler's loads, then the repaint of what they changed.
  void Hover();
  // Paint events the window has had since the driver was made.
  long Paints() const { return paints_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  QPoint targets_[2];
  int next_ = 0;
  long paints_ = 0;
};
