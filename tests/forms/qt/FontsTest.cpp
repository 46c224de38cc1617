// SPDX-License-Identifier: MIT
// Which font really draws a form's font on Qt: the family and size that
// fontconfig opened, as QFontInfo reports them.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <string>

#include "forms/qt/QtFonts.h"

namespace {

struct Drawn {
  std::string asked;
  std::string family;
};

QFontInfo Resolve(const std::string& family) { return QFontInfo(forms::qt::ToQFont({family, 11})); }

TEST(Fonts, EachFamilyIsDrawnByItsStandInOrItself) {
  for (const Drawn& row : {
           Drawn{"MS Sans Serif", "Liberation Sans"},
           Drawn{"Liberation Serif", "Liberation Serif"},
       }) {
    SCOPED_TRACE(row.asked);
    const QFontInfo drawn = Resolve(row.asked);
    EXPECT_EQ(drawn.family().toStdString(), row.family);
    EXPECT_EQ(drawn.pixelSize(), 11);
  }
}

// Run where fontconfig's configuration lacks Liberation Sans and names
// Liberation Mono as the desktop's sans serif.
TEST(FontFallback, WithoutTheStandInTheDesktopsSansSerifDraws) {
  EXPECT_EQ(Resolve("MS Sans Serif").family().toStdString(), "Liberation Mono");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
