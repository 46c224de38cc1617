// SPDX-License-Identifier: MIT
// The main window on the recording front end, with no toolkit linked: its
// built-in bitmaps come from the application by name, each to its control,
// read as picture files are; a missing or unreadable one is a build fault.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/forms/FakeFrontEnd.h"
#include "tests/support/BitmapWriter.h"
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

// A bitmap file of k by k + 1 pixels of one colour.
std::vector<std::uint8_t> FileNumber(int k) {
  return bitmap_writer::FileOf(
      {.width = k,
       .height = k + 1,
       .values = std::vector<std::uint32_t>(static_cast<std::size_t>(k * (k + 1)), 0x336699)});
}

TEST(WindowBuiltIns, EachControlShowsTheBuiltInBitmapOfItsName) {
  FakeApplication application;
  for (int k = 0; k < 5; ++k) application.builtIns[BuiltIns[k].name] = FileNumber(k + 1);
  TfrmVandrel* form = nullptr;
  application.CreateForm(form);
  // Sizes tell the pictures apart: a transparent control keys out their colour.
  for (int k = 0; k < 5; ++k) {
    const TPicture& shown = (form->*BuiltIns[k].image).Picture();
    EXPECT_EQ(shown.Width(), k + 1) << BuiltIns[k].name;
    EXPECT_EQ(shown.Height(), k + 2) << BuiltIns[k].name;
  }
}

struct Fault {
  const char* name;
  std::vector<std::uint8_t> trubaHor;  // none: missing
  const char* message;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

const Fault Faults[] = {
    {"Missing", {}, "built-in bitmap TrubaHor is missing"},
    {"NotABitmap", {'M', 'Z', 0, 0}, "built-in bitmap TrubaHor is unreadable"},
};

class WindowBuiltInFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(WindowBuiltInFaults, StopTheWindowBeingMade) {
  FakeApplication application;
  for (int k = 1; k < 5; ++k) application.builtIns[BuiltIns[k].name] = FileNumber(k + 1);
  if (!GetParam().trubaHor.empty()) application.builtIns["TrubaHor"] = GetParam().trubaHor;
  TfrmVandrel* form = nullptr;
  try {
    application.CreateForm(form);
    FAIL() << "the window was made without TrubaHor";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, WindowBuiltInFaults, ::testing::ValuesIn(Faults),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
