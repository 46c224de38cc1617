// SPDX-License-Identifier: MIT
// The main window on the recording front end, with no toolkit linked: its
// built-in bitmaps come from the application by name, each to its control.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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
    {"TrubaHor", &TfrmVandrel::imgTrubaHor},     {"TrubaRight", &TfrmVandrel::imgTrubaRight},
    {"TrubaLeft", &TfrmVandrel::imgTrubaLeft},   {"LogoVandrel", &TfrmVandrel::imgVandrel},
    {"LogoPellory", &TfrmVandrel::imgPellory},
};

// A picture told apart from the others by its size and its one colour.
TPicture PictureNumber(int k) {
  return TPicture(k, k + 1,
                  std::vector<TPicture::Pixel>(static_cast<std::size_t>(k * (k + 1)),
                                               TPicture::Opaque | static_cast<unsigned>(k)));
}

TEST(WindowBuiltIns, EachControlShowsTheBuiltInBitmapOfItsName) {
  FakeApplication application;
  for (int k = 0; k < 5; ++k) application.builtIns[BuiltIns[k].name] = PictureNumber(k + 1);
  TfrmVandrel* form = nullptr;
  application.CreateForm(form);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ((form->*BuiltIns[k].image).Picture(), PictureNumber(k + 1)) << BuiltIns[k].name;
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
