// SPDX-License-Identifier: MIT
// The one hook every start-up probe stops at: right after a widget's first
// frame has been painted and flushed, it prints the moment on the monotonic
// clock as "first-frame-ns: N", then runs an action. The caller that started
// the process subtracts its own start from N, so nothing after the frame
// (closing, exit) is counted.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>

class AfterFirstFrame final : public QObject {
 public:
  AfterFirstFrame(QWidget& widget, std::function<void()> action)
      : widget_(widget), action_(std::move(action)) {
    widget_.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &widget_ && event->type() == QEvent::Paint) {
      widget_.removeEventFilter(this);
      // Queued: the backing store flushes the frame in the same event as the
      // paint, so the first event after it sees the frame out.
      QTimer::singleShot(0, this, [this] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-frame-ns: %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        action_();
      });
    }
    return false;
  }

 private:
  QWidget& widget_;
  std::function<void()> action_;
};
