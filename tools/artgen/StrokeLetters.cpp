// SPDX-License-Identifier: MIT
// Letters on a 4x6 grid with cut corners, in the style of console stencils.
#include "StrokeLetters.h"

#include <array>
#include <vector>

namespace artgen {

namespace {

using Stroke = std::vector<QPointF>;

// Each stroke is a separate run of the pen, so a crossbar need not join the outline. A stroke
// needs at least one point, because LetterStrokes calls front() on it.
struct Letter {
  char name;
  std::vector<Stroke> strokes;
};

const std::array<Letter, 10>& Alphabet() {
  // Built once, on the first call. Closed outlines such as D and O repeat their first point at the
  // end, since LetterStrokes never closes a subpath.
  static const std::array<Letter, 10> letters = {{
      {'A', {{{0, 6}, {0, 1.5}, {1.5, 0}, {2.5, 0}, {4, 1.5}, {4, 6}}, {{0, 3.6}, {4, 3.6}}}},
      {'D', {{{0, 0}, {2.6, 0}, {4, 1.4}, {4, 4.6}, {2.6, 6}, {0, 6}, {0, 0}}}},
      {'E', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}},
      {'L', {{{0, 0}, {0, 6}, {4, 6}}}},
      {'N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
      {'O',
       {{{1.4, 0},
         {2.6, 0},
         {4, 1.4},
         {4, 4.6},
         {2.6, 6},
         {1.4, 6},
         {0, 4.6},
         {0, 1.4},
         {1.4, 0}}}},
      {'P', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2.4}, {3, 3.4}, {0, 3.4}}}},
      {'R', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2.4}, {3, 3.4}, {0, 3.4}}, {{2, 3.4}, {4, 6}}}},
      {'V', {{{0, 0}, {0, 3}, {2, 6}, {4, 3}, {4, 0}}}},
      {'Y', {{{0, 0}, {0, 1.5}, {2, 3.4}, {4, 1.5}, {4, 0}}, {{2, 3.4}, {2, 6}}}},
  }};
  return letters;
}

// Letters are 4 units wide, so this leaves a gap of 2 between them.
constexpr qreal Advance = 6.0;

}  // namespace

QPainterPath LetterStrokes(std::string_view text, qreal unit) {
  QPainterPath path;
  qreal x = 0;
  for (const char c : text) {
    for (const Letter& letter : Alphabet()) {
      // A character with no entry draws nothing but still moves x on, leaving a blank cell.
      if (letter.name != c) continue;
      for (const Stroke& stroke : letter.strokes) {
        // The offset is added before scaling, so unit stretches the spacing too: with unit 2 the
        // second letter starts at x = 12.
        path.moveTo((stroke.front() + QPointF(x, 0)) * unit);
        for (std::size_t i = 1; i < stroke.size(); ++i)
          path.lineTo((stroke[i] + QPointF(x, 0)) * unit);
      }
    }
    x += Advance;
  }
  return path;
}

}  // namespace artgen
