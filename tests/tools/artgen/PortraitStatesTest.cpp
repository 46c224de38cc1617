// SPDX-License-Identifier: MIT
// The three states of each portrait must tell apart at a glance: the hover one is lit,
// the selected one wears gold where the calm one wears blue metal.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <ostream>
#include <string>

#include "ArtFileReader.h"
#include "window/PictureFiles.h"

// Beside the enumeration, where GoogleTest looks for it.
void PrintTo(Portrait portrait, std::ostream* out) { *out << PortraitStem(portrait); }

namespace {

QImage Load(Portrait portrait, PortraitState state) {
  return QImage(QString::fromStdString(SourcePath(PortraitFile(portrait, state)).string()));
}

double MeanBrightness(const QImage& image) {
  const QRgb key = image.pixel(0, image.height() - 1);
  double sum = 0;
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (pixel == key) continue;
      sum += qGray(pixel);
      ++count;
    }
  }
  return count ? sum / count : 0;
}

// The average colour of the frame where it crosses the middle row, from the left.
QColor FrameColor(const QImage& image) {
  const QRgb key = image.pixel(0, image.height() - 1);
  const int y = image.height() / 2;
  int x = 0;
  while (x < image.width() && image.pixel(x, y) == key) ++x;
  int red = 0, green = 0, blue = 0;
  constexpr int FrameWidth = 4;
  for (int i = 0; i < FrameWidth; ++i) {
    const QRgb pixel = image.pixel(x + i, y);
    red += qRed(pixel);
    green += qGreen(pixel);
    blue += qBlue(pixel);
  }
  return QColor(red / FrameWidth, green / FrameWidth, blue / FrameWidth);
}

class PortraitStates : public ::testing::TestWithParam<Portrait> {};

TEST_P(PortraitStates, HoverIsBrighterThanCalm) {
  const QImage calm = Load(GetParam(), PortraitState::Normal);
  const QImage hover = Load(GetParam(), PortraitState::Hover);
  ASSERT_FALSE(calm.isNull() || hover.isNull());
  EXPECT_GT(MeanBrightness(hover), MeanBrightness(calm) * 1.15);
}

TEST_P(PortraitStates, CalmFrameIsBlueAndSelectedFrameIsGold) {
  const QColor calm = FrameColor(Load(GetParam(), PortraitState::Normal));
  const QColor selected = FrameColor(Load(GetParam(), PortraitState::Selected));
  EXPECT_GT(calm.blue(), calm.red() + 20) << calm.name().toStdString();
  EXPECT_GT(selected.red(), selected.blue() + 60) << selected.name().toStdString();
  EXPECT_GT(selected.green(), selected.blue() + 30) << selected.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(AllPortraits, PortraitStates,
                         ::testing::Values(Portrait::Malok, Portrait::Peleng, Portrait::Man,
                                           Portrait::Feyan, Portrait::Gaal, Portrait::Warrior,
                                           Portrait::Mercenary, Portrait::Trader, Portrait::Korsar,
                                           Portrait::Pirate),
                         [](const auto& test) { return std::string(PortraitStem(test.param)); });

}  // namespace
