// A picture control: shows one picture at its own size from its top-left
// corner, clipped to the control, never stretched.
#pragma once

#include "forms/Control.h"
#include "forms/Picture.h"

namespace forms {

class TImage final : public TControl {
 public:
  // A transparent image leaves out its pictures' transparent colour.
  TImage(TForm& parent, const Rect& bounds, bool transparent);

  const TPicture& Picture() const { return picture_; }
  // Takes over the picture, releasing the one shown before, and repaints;
  // a picture with the same pixels as the one shown changes nothing.
  void SetPicture(TPicture picture);

  void Paint(TCanvas& canvas) const override;

 private:
  bool transparent_;
  TPicture picture_;
};

}  // namespace forms
