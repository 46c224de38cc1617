// SPDX-License-Identifier: MIT
// Runs an action once, right after a widget's first paint event has been
// handled, from the event loop; the probes use it to stop at the first frame.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

class AfterFirstPaint final : public QObject {
 public:
  AfterFirstPaint(QWidget& widget, std::function<void()> action)
      : widget_(widget), action_(std::move(action)) {
    widget_.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &widget_ && event->type() == QEvent::Paint) {
      widget_.removeEventFilter(this);
      // Queued, so the paint itself finishes and reaches the backing store first.
      QTimer::singleShot(0, this, action_);
    }
    return false;
  }

 private:
  QWidget& widget_;
  std::function<void()> action_;
};
