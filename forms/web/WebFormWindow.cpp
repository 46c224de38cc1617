// SPDX-License-Identifier: MIT
#include "forms/web/WebFormWindow.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cassert>

#include "forms/Application.h"
#include "forms/Control.h"
#include "forms/web/WebCanvas.h"
#include "forms/web/WebPage.h"

namespace forms::web {

WebFormWindow* WebFormWindow::shown_ = nullptr;

namespace {

Rect Bounding(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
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

// Nothing may unwind into the browser's frames: what escapes goes to the
// application's error handler like any failure of an event.
template <typename Action>
void Guarded(Action action) {
  WebFormWindow* window = WebFormWindow::Shown();
  if (window != nullptr) window->Form().Application().Guarded([&] { action(*window); });
}

MouseButton ToButton(int button) { return button == 0 ? MouseButton::Left : MouseButton::Other; }

}  // namespace

WebFormWindow::WebFormWindow(TForm& form) : form_(form), accessible_(form.AccessibleControls()) {
  assert(shown_ == nullptr && "a page shows one form");
  shown_ = this;
  WebPageOpen(form.ClientSize.width, form.ClientSize.height, form.Caption.c_str());
  for (std::size_t i = 0; i < accessible_.size(); ++i) Describe(i);
  Invalidate({0, 0, form.ClientSize.width, form.ClientSize.height});
}

WebFormWindow::~WebFormWindow() { shown_ = nullptr; }

void WebFormWindow::Invalidate(const Rect& area) {
  if (pending_.Empty()) WebPageRequestFrame();
  pending_ = Bounding(pending_, area);
}

int WebFormWindow::TextWidth(std::string_view text, const TFont& font) const {
  return WebPageTextWidth(std::string(text).c_str(), CssFont(font).c_str());
}

void WebFormWindow::AccessibleChanged(const TControl& control, AccessibleChange /*change*/) {
  const auto found = std::find(accessible_.begin(), accessible_.end(), &control);
  if (found != accessible_.end()) Describe(static_cast<std::size_t>(found - accessible_.begin()));
}

// One pass over the bounding rectangle of what changed since the last frame.
// The browser shows the canvas only once the frame's script is done, so no
// half-painted state is ever seen.
void WebFormWindow::Paint() {
  const Rect area = pending_.Intersected({0, 0, form_.ClientSize.width, form_.ClientSize.height});
  pending_ = {};
  if (area.Empty()) return;
  WebPageBeginPaint(area.left, area.top, area.width, area.height);
  WebCanvas canvas;
  form_.Paint(canvas, area);
  WebPageEndPaint();
}

void WebFormWindow::Press(int index) const {
  if (index >= 0 && static_cast<std::size_t>(index) < accessible_.size()) {
    form_.Press(*accessible_[static_cast<std::size_t>(index)]);
  }
}

void WebFormWindow::Describe(std::size_t index) const {
  const TControl& control = *accessible_[index];
  const auto labelledBy = std::find(accessible_.begin(), accessible_.end(), control.LabelledBy());
  const AccessibleStates states = control.States();
  WebPageDescribe(
      static_cast<int>(index), RoleName(control.Role()),
      std::string(control.AccessibleName()).c_str(),
      std::string(control.AccessibleDescription()).c_str(),
      labelledBy == accessible_.end() ? -1 : static_cast<int>(labelledBy - accessible_.begin()),
      states.checkable ? static_cast<int>(states.checked) : -1);
}

}  // namespace forms::web

// What WebPage.js calls, with the pointer in client pixels.
extern "C" {

EMSCRIPTEN_KEEPALIVE void WebFormMouseDown(int x, int y, int button) {
  forms::web::Guarded([=](auto& window) {
    window.Form().MouseDown({x, y}, forms::web::ToButton(button));
  });
}

EMSCRIPTEN_KEEPALIVE void WebFormMouseMove(int x, int y) {
  forms::web::Guarded([=](auto& window) { window.Form().MouseMove({x, y}); });
}

EMSCRIPTEN_KEEPALIVE void WebFormMouseUp(int x, int y, int button) {
  forms::web::Guarded([=](auto& window) {
    window.Form().MouseUp({x, y}, forms::web::ToButton(button));
  });
}

EMSCRIPTEN_KEEPALIVE void WebFormCaptureLost() {
  forms::web::Guarded([](auto& window) { window.Form().CaptureLost(); });
}

EMSCRIPTEN_KEEPALIVE void WebFormPaint() {
  forms::web::Guarded([](auto& window) { window.Paint(); });
}

// The device pixel ratio changed: the canvas was made anew and shows nothing.
EMSCRIPTEN_KEEPALIVE void WebFormRepaintAll() {
  forms::web::Guarded([](auto& window) {
    window.Invalidate({0, 0, window.Form().ClientSize.width, window.Form().ClientSize.height});
  });
}

EMSCRIPTEN_KEEPALIVE void WebFormPress(int index) {
  forms::web::Guarded([=](auto& window) { window.Press(index); });
}
}
