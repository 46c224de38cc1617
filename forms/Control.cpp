// SPDX-License-Identifier: MIT
#include "forms/Control.h"

#include "forms/Form.h"

namespace forms {

TControl::TControl(TForm& parent, const Rect& bounds) : parent_(parent), bounds_(bounds) {
  parent_.Insert(*this);
}

void TControl::SetBounds(const Rect& bounds) {
  if (bounds == bounds_) return;
  // Invalidate reads bounds_, so it runs once before the change and once after; without the first
  // call the place the control left would not be repainted.
  Invalidate();
  bounds_ = bounds;
  Invalidate();
}

void TControl::Invalidate() const { parent_.Invalidate(bounds_); }

void TControl::AccessibleChanged(AccessibleChange change) const {
  parent_.AccessibleChanged(*this, change);
}

}  // namespace forms
