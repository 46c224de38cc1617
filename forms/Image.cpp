// SPDX-License-Identifier: MIT
#include "forms/Image.h"

#include <cstdint>
#include <vector>

#include "forms/BitmapFile.h"
#include "forms/Platform.h"

namespace forms {

TImage::TImage(TForm& parent, const Rect& bounds, bool transparent)
    : TControl(parent, bounds), transparent_(transparent) {}

void TImage::SetPicture(TPicture picture) {
  if (transparent_) picture.MakeTransparent();
  // Pictures are read again at every event and most come back as they were:
  // comparing costs far less than repainting.
  if (picture == picture_) return;
  picture_ = std::move(picture);
  Invalidate();
}

void TImage::LoadFromFile(const std::string& path) {
  const std::vector<std::uint8_t> file = ReadRegularFile(path, MaxBitmapFileBytes);
  // Decoders trust the header: nothing reaches one unchecked.
  CheckBitmapFile(file);
  // The new picture is whole before the old one goes.
  SetPicture(DecodeBitmap(file));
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
