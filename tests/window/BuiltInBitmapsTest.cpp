// SPDX-License-Identifier: MIT
// The main window on the recording front end, with no toolkit linked: its
// built-in bitmaps come from the application by name, each to its control.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/forms/FakeFrontEnd.h"
#include "window/Unit1.h"

namespace {

using forms::TImage;
using forms::TPicture;

struct BuiltIn {
  const char* name;
  TImage TfrmVandrel::*image;
};

constexpr BuiltIn BuiltIns[] = {
    {"TrubaHor", &TfrmVandrel::imgTrubaHor},   {"TrubaRight", &TfrmVandrel::imgTrubaRight},
    {"TrubaLeft", &TfrmVandrel::imgTrubaLeft}, {"LogoVandrel", &TfrmVandrel::imgVandrel},
    {"LogoPellory", &TfrmVandrel::imgPellory},
};

// A picture of k by k + 1 pixels.
TPicture PictureNumber(int k) {
  return TPicture(
      k, k + 1,
      TPicture::PixelBuffer(static_cast<std::size_t>(k * (k + 1)), TPicture::Opaque | 0x336699u));
}

TEST(WindowBuiltIns, EachControlShowsTheBuiltInBitmapOfItsName) {
  FakeApplication application;
  for (int k = 0; k < 5; ++k) application.builtIns[BuiltIns[k].name] = PictureNumber(k + 1);
  TfrmVandrel* form = nullptr;
  application.CreateForm(form);
  // Sizes tell the pictures apart: a transparent control keys out their colour.
  for (int k = 0; k < 5; ++k) {
    const TPicture& shown = (form->*BuiltIns[k].image).Picture();
    EXPECT_EQ(shown.Width(), k + 1) << BuiltIns[k].name;
    EXPECT_EQ(shown.Height(), k + 2) << BuiltIns[k].name;
  }
}

TEST(WindowBuiltIns, AMissingOneStopsTheWindowBeingMade) {
  FakeApplication application;
  for (int k = 1; k < 5; ++k) application.builtIns[BuiltIns[k].name] = PictureNumber(k + 1);
  TfrmVandrel* form = nullptr;
  try {
    application.CreateForm(form);
    FAIL() << "the window was made without TrubaHor";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "built-in bitmap TrubaHor is missing");
  }
}

}  // namespace
