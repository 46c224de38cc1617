// SPDX-License-Identifier: MIT
// A form's icon comes from the program's resources in each of its sizes and
// shows as the desktop's icon does; a missing or broken one stops the window
// as it is made, at start, as a missing built-in bitmap does.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/qt/QtApplication.h"

namespace {

// The icon the next form is made with.
std::string nextIcon;

struct IconForm final : forms::TForm {
  explicit IconForm(forms::TApplication& application) : TForm(application) {
    ClientSize = {100, 100};
    Icon = nextIcon;
  }
};

// The desktop's icon of that size, drawn from the same art.
QImage DesktopIcon(int size) {
  return QImage(QStringLiteral(VANDREL_SOURCE_DIR "/app/icons/vandrel-%1.png").arg(size));
}

// Each pixel as seen: a transparent one is transparent whatever its colour.
std::vector<QRgb> Seen(const QImage& image) {
  std::vector<QRgb> pixels;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb pixel = argb.pixel(x, y);
      pixels.push_back(qAlpha(pixel) == 0 ? 0 : pixel);
    }
  }
  return pixels;
}

struct IconCase {
  const char* icon;
  const char* failure;  // empty when the window is made
  QList<QSize> sizes;
};

void PrintTo(const IconCase& c, std::ostream* out) { *out << c.icon; }

const IconCase IconCases[] = {
    {"vandrel", "", {{16, 16}, {32, 32}, {48, 48}}},
    {"nothing", "built-in bitmap nothing-16 is missing", {}},
    {"broken", "built-in bitmap broken-16 is unreadable", {}},
};

class BuiltInIconTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(BuiltInIconTest, TheWindowShowsTheIconOrIsNotMade) {
  int argc = 1;
  char name[] = "vandrel";
  char* argv[] = {name, nullptr};
  forms::qt::QtApplication application(argc, argv);
  nextIcon = GetParam().icon;
  IconForm* form = nullptr;
  std::string failure;
  try {
    application.CreateForm(form);
  } catch (const std::logic_error& error) {
    failure = error.what();
  }
  EXPECT_EQ(failure, GetParam().failure);
  if (failure.empty()) {
    const QIcon shown = forms::qt::QtApplication::WindowOf(*form).windowIcon();
    EXPECT_EQ(shown.availableSizes(), GetParam().sizes);
    for (const QSize& size : GetParam().sizes) {
      EXPECT_EQ(Seen(shown.pixmap(size).toImage()), Seen(DesktopIcon(size.width())))
          << size.width() << " pixels";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Icons, BuiltInIconTest, ::testing::ValuesIn(IconCases),
                         [](const auto& row) { return std::string(row.param.icon); });

}  // namespace
