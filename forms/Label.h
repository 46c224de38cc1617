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

 private:
  std::string caption_;
  TFont font_;
};

}  // namespace forms
