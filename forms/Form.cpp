// SPDX-License-Identifier: MIT
#include "forms/Form.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "forms/Control.h"

namespace forms {

namespace {

void Dispatch(const std::function<void()>& handler) {
  if (handler) handler();
}

}  // namespace

TForm::TForm(TApplication& application) : application_(application) {}

void TForm::AttachHost(std::unique_ptr<TFormHost> host) {
  // The host is stored before the controls adjust, because a control such as TLabel measures its
  // text through it and keeps its size when there is none.
  host_ = std::move(host);
  for (TControl* control : controls_) control->AdjustSize();
}

void TForm::Created() { Dispatch(OnCreate); }

void TForm::Paint(TCanvas& canvas, const Rect& area) const {
  canvas.Fill(area, Color);
  for (const TControl* control : controls_) {
    // A control that overlaps the area at all is asked to paint whole; it is not told the area.
    if (control->Bounds().Intersects(area)) control->Paint(canvas);
  }
}

void TForm::MouseDown(Point at, MouseButton button) {
  if (button != MouseButton::Left) return;
  // Set even when the press hits no control: captured_ is then null, and moves reach no control
  // until the release.
  pressed_ = true;
  captured_ = ControlAt(at);
}

void TForm::MouseMove(Point at) {
  const TControl* target = pressed_ ? captured_ : ControlAt(at);
  if (target != nullptr) Dispatch(target->OnMouseMove);
}

void TForm::MouseUp(Point at, MouseButton button) {
  if (button != MouseButton::Left || !pressed_) return;
  const TControl* pressedOn = captured_;
  // The press ends before the handler runs, so a handler that lets further mouse events in finds
  // no press pending. The local copy is needed because this call clears captured_. A release
  // outside the pressed control ends the press without a click.
  CaptureLost();
  if (pressedOn != nullptr && pressedOn->Bounds().Contains(at)) Dispatch(pressedOn->OnClick);
}

void TForm::CaptureLost() {
  pressed_ = false;
  captured_ = nullptr;
}

void TForm::Press(const TControl& control) const {
  assert(std::find(controls_.begin(), controls_.end(), &control) != controls_.end() &&
         "press a control of this form");
  // pressed_ and captured_ are left alone, so a mouse press under way continues as before.
  Dispatch(control.OnClick);
}

std::vector<const TControl*> TForm::AccessibleControls() const {
  const auto shown = [](const TControl* control) {
    return control->Role() != AccessibleRole::None;
  };
  std::vector<const TControl*> controls;
  if (ReadingOrder.empty()) {
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(controls), shown);
    return controls;
  }
  for (const TControl* control : ReadingOrder) {
    assert(std::find(controls_.begin(), controls_.end(), control) != controls_.end() &&
           "read only controls of this form");
    assert(std::count(ReadingOrder.begin(), ReadingOrder.end(), control) == 1 &&
           "read each control once");
    // The role is asked at every call because it can change: a TImage is a button only while it
    // has an OnClick handler.
    if (shown(control)) controls.push_back(control);
  }
  // Every listed control belongs to the form and is listed once, so equal counts prove that none
  // is left out.
  assert(static_cast<std::ptrdiff_t>(controls.size()) ==
             std::count_if(controls_.begin(), controls_.end(), shown) &&
         "the reading order holds every control that assistive tools see");
  return controls;
}

const TControl* TForm::AccessibleAt(Point at) const {
  const TControl* top = ControlAt(at);
  // A control without a role still covers those below it, so the answer is null rather than the
  // next control down.
  return top != nullptr && top->Role() != AccessibleRole::None ? top : nullptr;
}

bool TForm::ReadWithinAnother(const TControl& control) const {
  const std::vector<const TControl*> shown = AccessibleControls();
  return std::any_of(shown.begin(), shown.end(),
                     [&](const TControl* other) { return other->LabelledBy() == &control; });
}

void TForm::Invalidate(const Rect& area) const {
  // Until a host is attached there is nothing to repaint, so controls may change while the form is
  // still being built.
  if (host_ != nullptr) host_->Invalidate(area);
}

void TForm::AccessibleChanged(const TControl& control, AccessibleChange change) const {
  if (host_ != nullptr) host_->AccessibleChanged(control, change);
}

std::string SpokenName(const TControl& control) {
  std::string name(control.AccessibleName());
  const TControl* label = control.LabelledBy();
  // A control without a name of its own gives an empty string even when it has a label, and
  // Announce then leaves it out.
  if (name.empty() || label == nullptr) return name;
  return std::string(label->AccessibleName()) + " " + name;
}

void TForm::Announce(std::initializer_list<const TControl*> controls) const {
  std::string text;
  for (const TControl* control : controls) {
    const std::string spoken = SpokenName(*control);
    if (spoken.empty()) continue;
    // The separator depends on the text so far, not on the position, so a skipped control leaves
    // no stray comma.
    if (!text.empty()) text += ", ";
    text += spoken;
  }
  if (host_ != nullptr && !text.empty()) host_->Announce(text);
}

TControl* TForm::ControlAt(Point at) const {
  // Reverse iterators rather than views::reverse, which clang 14 cannot
  // compile with libstdc++ 12, and the fuzz build uses clang.
  const auto top =
      std::find_if(controls_.rbegin(), controls_.rend(),
                   [at](const TControl* control) { return control->Bounds().Contains(at); });
  return top == controls_.rend() ? nullptr : *top;
}

}  // namespace forms
