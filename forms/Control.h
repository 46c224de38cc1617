// A windowless control: a rectangle of its form that paints itself and may
// answer clicks and pointer movements. The form routes the mouse to it.
#pragma once

#include <functional>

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

 protected:
  // Registers the control with its form, on top of those made before it.
  TControl(TForm& parent, const Rect& bounds);

  TForm& Parent() const { return parent_; }
  void SetBounds(const Rect& bounds);
  void Invalidate() const;

 private:
  TForm& parent_;
  Rect bounds_;
};

}  // namespace forms
