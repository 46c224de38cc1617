// SPDX-License-Identifier: MIT
#include "forms/web/WebFormWindow.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cassert>
#include <utility>

#include "forms/Application.h"
#include "forms/Control.h"
#include "forms/web/NearestScaling.h"
#include "forms/web/WebCanvas.h"
#include "forms/web/WebPage.h"

namespace forms::web {

WebFormWindow* WebFormWindow::shown_ = nullptr;

namespace {

Rect Bounding(const Rect& a, const Rect& b) {
  const int left = std::min(a.left, b.left);
  const int top = std::min(a.top, b.top);
  return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

const char* RoleName(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::Button: return "button";
    case AccessibleRole::Label: return "label";
    case AccessibleRole::None: break;
  }
  return "";
}

// One event the page hands over: it passes the application's guard once, as
// every event does, since nothing may unwind into the browser's frames. What
// it changed, up to a failure, is on the canvas before the browser's next
// frame, painted as the desktop's toolkits paint: as an event of its own.
template <typename Action>
void HandleEvent(Action action) {
  WebFormWindow* window = WebFormWindow::Shown();
  if (window == nullptr) return;
  TApplication& application = window->Form().Application();
  application.Guarded([&] { action(*window); });
  application.Guarded([&] { window->Paint(); });
}

MouseButton ToButton(int button) { return button == 0 ? MouseButton::Left : MouseButton::Other; }

// The states the mirror shows: its elements have no word for hot.
AccessibleStates Mirrored(AccessibleStates states) {
  states.hot = false;
  return states;
}

}  // namespace

WebFormWindow::WebFormWindow(TForm& form)
    : form_(form),
      accessible_(form.AccessibleControls()),
      described_(accessible_.size()),
      frame_(static_cast<std::size_t>(form.ClientSize.width) *
             static_cast<std::size_t>(form.ClientSize.height)) {
  assert(shown_ == nullptr && "a page shows one form");
  shown_ = this;
  WebPageOpen(form.ClientSize.width, form.ClientSize.height, form.Caption.c_str());
  for (std::size_t i = 0; i < accessible_.size(); ++i) Describe(i);
  Invalidate({0, 0, form.ClientSize.width, form.ClientSize.height});
}

WebFormWindow::~WebFormWindow() { shown_ = nullptr; }

// Overlapping areas become one, so that no pixel is sent twice.
void WebFormWindow::Invalidate(const Rect& area) {
  Rect merged = area.Intersected({0, 0, form_.ClientSize.width, form_.ClientSize.height});
  if (merged.Empty()) return;
  for (auto other = pending_.begin(); other != pending_.end();) {
    if (other->Intersects(merged)) {
      merged = Bounding(merged, *other);
      pending_.erase(other);
      other = pending_.begin();  // the larger area may meet one passed over
    } else {
      ++other;
    }
  }
  pending_.push_back(merged);
}

int WebFormWindow::TextWidth(std::string_view text, const TFont& font) const {
  return WebPageTextWidth(std::string(text).c_str(), CssFont(font).c_str());
}

// A hover changes only the hot state of two portraits: nothing to write.
void WebFormWindow::AccessibleChanged(const TControl& control, AccessibleChange change) {
  const auto found = std::find(accessible_.begin(), accessible_.end(), &control);
  if (found == accessible_.end()) return;
  const auto index = static_cast<std::size_t>(found - accessible_.begin());
  if (change == AccessibleChange::States && Mirrored(control.States()) == described_[index]) return;
  Describe(index);
}

void WebFormWindow::Show() {
  Paint();
  WebPageShow();
}

// The browser shows the canvas only once the event's script is done, so no
// half-painted state is ever seen.
void WebFormWindow::Paint() {
  const std::vector<Rect> areas = std::exchange(pending_, {});
  if (areas.empty()) return;
  const double scale = WebPageScale();
  for (const Rect& area : areas) {
    WebCanvas canvas(frame_, form_.ClientSize.width, area);
    form_.Paint(canvas, area);
    Upload(area, scale);
    canvas.DrawTexts();
  }
}

// At one device pixel a pixel the frame's rows go to the canvas as they are.
void WebFormWindow::Upload(const Rect& area, double scale) {
  const int width = form_.ClientSize.width;
  if (scale == 1) {
    WebPageUpload(frame_.data() + static_cast<std::size_t>(area.top * width), width, area.left,
                  area.top, area.width, area.height);
    return;
  }
  const Rect shown = ScaleNearest(frame_, form_.ClientSize, area, scale, device_);
  WebPageUpload(device_.data(), shown.Right(), shown.left, shown.top, shown.width, shown.height);
}

void WebFormWindow::Press(int index) const {
  if (index >= 0 && static_cast<std::size_t>(index) < accessible_.size()) {
    form_.Press(*accessible_[static_cast<std::size_t>(index)]);
  }
}

void WebFormWindow::Hover(int index) const {
  if (index >= 0 && static_cast<std::size_t>(index) < accessible_.size()) {
    const TControl& control = *accessible_[static_cast<std::size_t>(index)];
    if (control.OnMouseMove) control.OnMouseMove();
  }
}

void WebFormWindow::Describe(std::size_t index) {
  const TControl& control = *accessible_[index];
  const auto labelledBy = std::find(accessible_.begin(), accessible_.end(), control.LabelledBy());
  const AccessibleStates states = control.States();
  described_[index] = Mirrored(states);
  const Rect& bounds = control.Bounds();
  WebPageDescribe(
      static_cast<int>(index), RoleName(control.Role()),
      std::string(control.AccessibleName()).c_str(),
      std::string(control.AccessibleDescription()).c_str(),
      labelledBy == accessible_.end() ? -1 : static_cast<int>(labelledBy - accessible_.begin()),
      states.checkable ? static_cast<int>(states.checked) : -1,
      static_cast<int>(states.hidden || form_.ReadWithinAnother(control)), bounds.left, bounds.top,
      bounds.width, bounds.height);
}

void WebFormWindow::Announce(std::string_view text) { WebPageAnnounce(std::string(text).c_str()); }

}  // namespace forms::web

// What WebPage.js calls, with the pointer in client pixels.
extern "C" {

EMSCRIPTEN_KEEPALIVE void WebFormMouseDown(int x, int y, int button) {
  forms::web::HandleEvent([=](auto& window) {
    window.Form().MouseDown({x, y}, forms::web::ToButton(button));
  });
}

EMSCRIPTEN_KEEPALIVE void WebFormMouseMove(int x, int y) {
  forms::web::HandleEvent([=](auto& window) { window.Form().MouseMove({x, y}); });
}

EMSCRIPTEN_KEEPALIVE void WebFormMouseUp(int x, int y, int button) {
  forms::web::HandleEvent([=](auto& window) {
    window.Form().MouseUp({x, y}, forms::web::ToButton(button));
  });
}

EMSCRIPTEN_KEEPALIVE void WebFormCaptureLost() {
  forms::web::HandleEvent([](auto& window) { window.Form().CaptureLost(); });
}

// The canvas was made anew at another size and shows nothing.
EMSCRIPTEN_KEEPALIVE void WebFormRepaintAll() {
  forms::web::HandleEvent([](auto& window) {
    window.Invalidate({0, 0, window.Form().ClientSize.width, window.Form().ClientSize.height});
  });
}

EMSCRIPTEN_KEEPALIVE void WebFormPress(int index) {
  forms::web::HandleEvent([=](auto& window) { window.Press(index); });
}

EMSCRIPTEN_KEEPALIVE void WebFormHover(int index) {
  forms::web::HandleEvent([=](auto& window) { window.Hover(index); });
}
}
