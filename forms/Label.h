// SPDX-License-Identifier: MIT
// A label: one line of text with no background, sized to its text.
#pragma once

#include <string>

#include "forms/Control.h"
#include "forms/Font.h"

namespace forms {

class TLabel final : public TControl {
 public:
  // `bounds` is the design-time rectangle; its width follows the caption once shown.
  TLabel(TForm& parent, const Rect& bounds, std::string caption, TFont font);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  void Paint(TCanvas& canvas) const override;
  void AdjustSize() override;

  // To assistive tools a label is named by its caption, and may in turn be
  // labelled by another label (a value by the caption beside it).
  void SetLabelledBy(const TLabel& label) { labelledBy_ = &label; }
  AccessibleRole Role() const override { return AccessibleRole::Label; }
  std::string_view AccessibleName() const override { return caption_; }
  const TControl* LabelledBy() const override { return labelledBy_; }
  // An empty label is not read out, not even by its own label's name.
  AccessibleStates States() const override { return {.hidden = caption_.empty()}; }

 private:
  std::string caption_;
  TFont font_;
  const TLabel* labelledBy_ = nullptr;
};

}  // namespace forms
