// SPDX-License-Identifier: MIT
// A windowless control: a rectangle of its form that paints itself and may
// answer clicks and pointer movements. The form routes the mouse to it.
#pragma once

#include <functional>
#include <string_view>

#include "forms/Accessible.h"
#include "forms/Canvas.h"
#include "forms/Geometry.h"

namespace forms {

class TForm;

class TControl {
 public:
  using Handler = std::function<void()>;

  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl() = default;

  const Rect& Bounds() const { return bounds_; }

  Handler OnClick;      // left button pressed and released over the control
  Handler OnMouseMove;  // every movement of the pointer over it, or while it holds the capture

  virtual void Paint(TCanvas& canvas) const = 0;
  // Called once the form has a window, for controls whose size depends on it.
  virtual void AdjustSize() {}

  // What assistive tools are told about the control.
  virtual AccessibleRole Role() const { return AccessibleRole::None; }
  virtual std::string_view AccessibleName() const { return {}; }
  virtual std::string_view AccessibleDescription() const { return {}; }
  virtual AccessibleStates States() const { return {}; }
  // The control whose text names this one, if any.
  virtual const TControl* LabelledBy() const { return nullptr; }

 protected:
  // Registers the control with its form, on top of those made before it.
  TControl(TForm& parent, const Rect& bounds);

  TForm& Parent() const { return parent_; }
  void SetBounds(const Rect& bounds);
  void Invalidate() const;
  // Tells the front end, so that it can pass the news on to assistive tools.
  void AccessibleChanged(AccessibleChange change) const;

 private:
  TForm& parent_;
  Rect bounds_;
};

}  // namespace forms
