// SPDX-License-Identifier: MIT
// Form pixels (96 to the inch) to a monitor's device pixels and back. A form
// pixel covers the device pixels whose centres fall inside it, so rectangles
// that tile the form tile the device, each device pixel shows the picture
// pixel under its centre (nearest neighbour, exact at whole multiples) and
// the pointer hits what is drawn under it.
#pragma once

#include "forms/Geometry.h"

namespace forms::win32 {

class DpiScale {
 public:
  static constexpr int FormDpi = 96;

  explicit DpiScale(int dpi) : dpi_(dpi > 0 ? dpi : FormDpi) {}

  int Dpi() const { return dpi_; }

  // The first device pixel of form pixel `x`: ceil(x * dpi / 96 - 1/2).
  int ToDevice(int x) const { return -FloorDivide(FormDpi - 2 * x * dpi_, 2 * FormDpi); }
  Point ToDevice(Point p) const { return {ToDevice(p.x), ToDevice(p.y)}; }
  Size ToDevice(Size s) const { return {ToDevice(s.width), ToDevice(s.height)}; }
  Rect ToDevice(const Rect& r) const {
    const int left = ToDevice(r.left), top = ToDevice(r.top);
    return {left, top, ToDevice(r.Right()) - left, ToDevice(r.Bottom()) - top};
  }

  // The form pixel that device pixel `x` shows: floor((x + 1/2) * 96 / dpi).
  int ToForm(int x) const { return FloorDivide((2 * x + 1) * FormDpi, 2 * dpi_); }
  Point ToForm(Point p) const { return {ToForm(p.x), ToForm(p.y)}; }
  // The form pixels that show in device rectangle `r`.
  Rect CoveringInForm(const Rect& r) const {
    if (r.Empty()) return {ToForm(r.left), ToForm(r.top), 0, 0};
    const int left = ToForm(r.left), top = ToForm(r.top);
    return {left, top, ToForm(r.Right() - 1) + 1 - left, ToForm(r.Bottom() - 1) + 1 - top};
  }

 private:
  static int FloorDivide(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

  int dpi_;
};

}  // namespace forms::win32
