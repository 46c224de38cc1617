// SPDX-License-Identifier: MIT
// The toolkit window of one form: paints the form's controls and hands Qt's
// mouse events to the form, which routes them, and tells it when a press ends
// without a release.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>
#include <functional>

#include "forms/Form.h"

namespace forms::qt {

class QtFormWindow final : public QWidget, public TFormHost, private QAbstractNativeEventFilter {
 public:
  explicit QtFormWindow(TForm& form);
  ~QtFormWindow() override;

  TForm& Form() const { return form_; }

  // Once each: `shown` as the window is first shown, `painted` after its first
  // paint, told whether that could draw at all.
  void WatchStart(std::function<void()> shown, std::function<void(bool drawn)> painted) {
    firstShow_ = std::move(shown);
    firstPaint_ = std::move(painted);
  }

  void Invalidate(const Rect& area) override;
  int TextWidth(std::string_view text, const TFont& font) const override;
  void AccessibleChanged(const TControl& control, AccessibleChange change) override;
  void Announce(std::string_view text) override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  void KeepOnScreen();
  // Gives up the pointer taken after a modal box, once no button is held.
  void FreePointer();

  TForm& form_;
  bool framed_ = false;
  std::function<void()> firstShow_;
  std::function<void(bool drawn)> firstPaint_;
};

}  // namespace forms::qt
