// SPDX-License-Identifier: MIT
#include "forms/Label.h"

#include <algorithm>

#include "forms/Form.h"

namespace forms {

namespace {

// An empty caption still has the width it shows at design time, so the label
// keeps a place that assistive tools can point at.
constexpr int EmptyCaptionWidth = 3;

}  // namespace

TLabel::TLabel(TForm& parent, const Rect& bounds, std::string caption, TFont font)
    : TControl(parent, bounds), caption_(std::move(caption)), font_(std::move(font)) {}

void TLabel::SetCaption(std::string caption) {
  if (caption == caption_) return;
  const Rect before = Bounds();
  const bool wasEmpty = caption_.empty();
  caption_ = std::move(caption);
  AdjustSize();  // repaints both places when the size changes
  if (Bounds() == before) Invalidate();
  AccessibleChanged(AccessibleChange::Name);
  if (caption_.empty() != wasEmpty) AccessibleChanged(AccessibleChange::States);
}

void TLabel::Paint(TCanvas& canvas) const {
  canvas.TextOut({Bounds().left, Bounds().top}, caption_, font_);
}

void TLabel::AdjustSize() {
  const TFormHost* host = Parent().Host();
  if (host == nullptr) return;
  Rect bounds = Bounds();
  bounds.width = caption_.empty() ? EmptyCaptionWidth : host->TextWidth(caption_, font_);
  // The design leaves room for its own font's metrics; where the platform's
  // are wider (another font, or none at all), the value moves along rather
  // than run into the caption on its left.
  if (labelledBy_ != nullptr && labelledBy_->Bounds().top == bounds.top &&
      labelledBy_->Bounds().left < bounds.left) {
    bounds.left =
        std::max(bounds.left, labelledBy_->Bounds().Right() + host->TextWidth(" ", font_));
  }
  SetBounds(bounds);
}

}  // namespace forms
