// SPDX-License-Identifier: MIT
// A picture control: shows one picture at its own size from its top-left
// corner, clipped to the control, never stretched.
#pragma once

#include <string>

#include "forms/Control.h"
#include "forms/bitmap/BitmapLoading.h"
#include "forms/bitmap/Picture.h"

namespace forms {

class TImage final : public TControl {
 public:
  // A transparent image leaves out its pictures' transparent colour.
  TImage(TForm& parent, const Rect& bounds, bool transparent);

  const TPicture& Picture() const { return picture_; }
  // Takes over the picture, releasing the one shown before, and repaints;
  // a picture with the same pixels as the one shown changes nothing.
  void SetPicture(TPicture picture);
  // Reads the bitmap file at `path` again at every call, through the form's
  // application (TApplication::LoadBitmapFile), and shows it: only the part
  // that fits the control is made, and nothing when the file is as it was
  // when last read. On failure the control keeps its picture and the failure
  // propagates with a message for the user.
  void LoadFromFile(const std::string& path);

  void Paint(TCanvas& canvas) const override;

  // A picture that answers clicks is a button to assistive tools, under the
  // name and description given here; any other picture is hidden from them.
  void Describe(std::string name, std::string description);
  // Tells the front end when they change.
  void SetStates(AccessibleStates states);

  AccessibleRole Role() const override;
  std::string_view AccessibleName() const override { return name_; }
  std::string_view AccessibleDescription() const override { return description_; }
  AccessibleStates States() const override { return states_; }

 private:
  void Show(TPicture picture);

  bool transparent_;
  TPicture picture_;
  BitmapReader reader_;  // knows the file the picture shown came from
  std::string name_;
  std::string description_;
  AccessibleStates states_;
};

}  // namespace forms
