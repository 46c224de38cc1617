// SPDX-License-Identifier: MIT
// The see-through check itself, on small made-up pictures: it must accept windows exactly over
// what lies beneath and name every key pixel elsewhere and every covered pixel beneath.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ArtFileReader.h"

namespace {

constexpr QRgb Key = qRgb(255, 0, 255);
constexpr QRgb Paint = qRgb(100, 110, 120);
constexpr QRgb UnderKey = qRgb(255, 255, 255);

// Beneath a 12x8 picture: a 3x2 block drawn whole at (2,2), and a 2x2 keyed piece at (7,3)
// whose own bottom-left pixel, (7,4) in the picture, is see-through.
std::vector<Underlay> Underlays() {
  QImage block(3, 2, QImage::Format_RGB32);
  block.fill(qRgb(255, 255, 255));  // drawn whole, even where it is white
  QImage piece(2, 2, QImage::Format_RGB32);
  piece.fill(qRgb(40, 60, 200));
  piece.setPixel(0, 1, UnderKey);
  return {{block, false, QPoint(2, 2)}, {piece, true, QPoint(7, 3)}};
}

const std::vector<QPoint> Windows{{2, 2}, {3, 2}, {4, 2}, {2, 3}, {3, 3},
                                  {4, 3}, {7, 3}, {8, 3}, {8, 4}};

std::vector<QPoint> Plus(std::vector<QPoint> points, std::vector<QPoint> more) {
  points.insert(points.end(), more.begin(), more.end());
  return points;
}

std::vector<QPoint> Minus(std::vector<QPoint> points, QPoint gone) {
  std::erase(points, gone);
  return points;
}

struct CheckCase {
  std::string name;
  std::vector<QPoint> keyPixels;  // besides the bottom-left corner, which defines the key
  bool withUnderlays;
  std::vector<QPoint> strays;
  std::vector<QPoint> hidden;
};

void PrintTo(const CheckCase& check, std::ostream* out) { *out << check.name; }

std::vector<CheckCase> CheckCases() {
  return {
      {"ExactWindows", Windows, true, {}, {}},
      {"StrayPixelElsewhere", Plus(Windows, {{10, 6}}), true, {{10, 6}}, {}},
      {"WindowWiderThanWhatIsBeneath", Plus(Windows, {{5, 2}}), true, {{5, 2}}, {}},
      {"WindowOverTheUnderlaysOwnKey", Plus(Windows, {{7, 4}}), true, {{7, 4}}, {}},
      {"UnderlayPartlyCovered", Minus(Windows, {3, 3}), true, {}, {{3, 3}}},
      {"BorderConnectedKeyIsOutside", Plus(Windows, {{11, 0}, {11, 1}, {0, 6}}), true, {}, {}},
      {"NothingBeneath", Windows, false, Windows, {}},
  };
}

class SeeThroughCheck : public ::testing::TestWithParam<CheckCase> {};

bool Before(QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); }

std::vector<QPoint> Sorted(std::vector<QPoint> points) {
  std::sort(points.begin(), points.end(), Before);
  return points;
}

TEST_P(SeeThroughCheck, NamesExactlyTheWrongPixels) {
  const CheckCase& check = GetParam();
  QImage picture(12, 8, QImage::Format_RGB32);
  picture.fill(Paint);
  picture.setPixel(0, 7, Key);
  for (const QPoint at : check.keyPixels) picture.setPixel(at, Key);

  const SeeThrough result =
      CompareSeeThrough(picture, check.withUnderlays ? Underlays() : std::vector<Underlay>{});
  EXPECT_EQ(Sorted(result.strays), Sorted(check.strays));
  EXPECT_EQ(Sorted(result.hidden), Sorted(check.hidden));
}

std::string CaseName(const ::testing::TestParamInfo<CheckCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(MadeUp, SeeThroughCheck, ::testing::ValuesIn(CheckCases()), CaseName);

}  // namespace
