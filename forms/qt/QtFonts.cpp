// SPDX-License-Identifier: MIT
#include "forms/qt/QtFonts.h"

#include <array>
#include <string_view>

namespace forms::qt {

namespace {

struct Substitute {
  std::string_view family;
  std::string_view standIn;
};

// Asked for a family it lacks, Qt searches fontconfig's fallbacks for every
// new font; naming the stand-in at once spares that search.
constexpr std::array Substitutes{
    Substitute{"MS Sans Serif", "Liberation Sans"},
};

QString StandInFor(std::string_view family) {
  for (const Substitute& substitute : Substitutes) {
    if (substitute.family == family) family = substitute.standIn;
  }
  return QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
}

}  // namespace

QFont ToQFont(const TFont& font) {
  // One family only: a second would have Qt work out fallbacks at once. Where
  // the stand-in is missing too, the hint brings the desktop's sans serif.
  QFont qfont(StandInFor(font.Name));
  qfont.setStyleHint(QFont::SansSerif);
  qfont.setPixelSize(font.Height);
  return qfont;
}

}  // namespace forms::qt
