// SPDX-License-Identifier: MIT
#include "forms/Image.h"

#include "forms/Application.h"
#include "forms/Form.h"

namespace forms {

TImage::TImage(TForm& parent, const Rect& bounds, bool transparent)
    : TControl(parent, bounds), transparent_(transparent) {}

void TImage::SetPicture(TPicture picture) {
  reader_.Forget();
  Show(std::move(picture));
}

void TImage::Show(TPicture picture) {
  // Pictures are read again at every event and most come back as they were:
  // comparing costs far less than repainting, and only a changed picture
  // needs keying.
  if (transparent_ ? picture.EqualOnceTransparent(picture_) : picture == picture_) return;
  if (transparent_) picture.MakeTransparent();
  picture_ = std::move(picture);
  Invalidate();
}

void TImage::LoadFromFile(const std::string& path) {
  // The new picture is whole before the old one goes.
  std::optional<TPicture> changed =
      Parent().Application().LoadBitmapFile(path, reader_, {Bounds().width, Bounds().height});
  if (changed) Show(std::move(*changed));
}

void TImage::Paint(TCanvas& canvas) const {
  if (!picture_.Empty()) canvas.Draw({Bounds().left, Bounds().top}, picture_, Bounds());
}

void TImage::Describe(std::string name, std::string description) {
  name_ = std::move(name);
  description_ = std::move(description);
}

void TImage::SetStates(AccessibleStates states) {
  if (states == states_) return;
  states_ = states;
  AccessibleChanged(AccessibleChange::States);
}

AccessibleRole TImage::Role() const {
  return OnClick ? AccessibleRole::Button : AccessibleRole::None;
}

}  // namespace forms
