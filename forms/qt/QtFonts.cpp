// SPDX-License-Identifier: MIT
#include "forms/qt/QtFonts.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

namespace forms::qt {

namespace {

struct Substitute {
  std::string_view family;
  std::string_view standIn;
  std::string_view package;  // the Debian package that brings the stand-in
};

// Asked for a family it lacks, Qt searches fontconfig's fallbacks for every
// new font; naming the stand-in at once spares that search.
constexpr std::array Substitutes{
    Substitute{"MS Sans Serif", "Liberation Sans", "fonts-liberation2"},
};

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Without the stand-in the text comes out in whatever the desktop has, in
// boxes where it has no font at all, and nothing else would tell why. Asked
// once: the first font made is the labels'.
void SayIfMissing(const Substitute& substitute, const QFont& font) {
  static bool asked = false;
  if (std::exchange(asked, true)) return;
  if (QFontInfo(font).family() == ToQString(substitute.standIn)) return;
  std::fprintf(stderr, "%s: the label font %.*s is missing; it comes in the package %.*s\n",
               qPrintable(QCoreApplication::applicationName()),
               static_cast<int>(substitute.standIn.size()), substitute.standIn.data(),
               static_cast<int>(substitute.package.size()), substitute.package.data());
}

}  // namespace

QFont ToQFont(const TFont& font) {
  const Substitute* substitute = nullptr;
  for (const Substitute& each : Substitutes) {
    if (each.family == font.Name) substitute = &each;
  }
  // One family only: a second would have Qt work out fallbacks at once. Where
  // the stand-in is missing too, the hint brings the desktop's sans serif.
  QFont qfont(ToQString(substitute != nullptr ? substitute->standIn : std::string_view(font.Name)));
  qfont.setStyleHint(QFont::SansSerif);
  qfont.setPixelSize(font.Height);
  if (substitute != nullptr) SayIfMissing(*substitute, qfont);
  return qfont;
}

}  // namespace forms::qt
