// SPDX-License-Identifier: MIT
// The attitude table restated by hand, for the tests that check the program's
// own copy: one letter per word, so a typo in either statement shows up.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "attitudes/AttitudeTable.h"

namespace printed_attitudes {

// E excellent, G good, N normal, B bad, H hostile. Rows: ranger race 1..5;
// within a row, professions 1..5, each as Mal Pel Man Fey Gal.
inline constexpr const char* Grid[5] = {
    "EGNBB EEEHH EGGGG EGNHH EHNHG",  // Malok
    "EENBG NGNNN EENNG EENNG EEBBB",  // Peleng
    "GBEEE EEEEE BEEEE GHEEH BBENB",  // Human
    "GGGEE NNGEE BGGEE NNGEB HNHGH",  // Feyan
    "GGEGE GGEGE GNEGE NNNNE BBEBE",  // Gaal
};

inline std::string Word(char letter) {
  switch (letter) {
    case 'E': return "Отличное";
    case 'G': return "Хорошее";
    case 'N': return "Нормальное";
    case 'B': return "Плохое";
    case 'H': return "Враждебное";
  }
  ADD_FAILURE() << "unknown letter " << letter;
  return {};
}

// race and profession in 1..5.
inline AttitudeWords Expected(int race, int profession) {
  const char* cell = Grid[race - 1] + (profession - 1) * 6;
  return {Word(cell[0]), Word(cell[1]), Word(cell[2]), Word(cell[3]), Word(cell[4])};
}

}  // namespace printed_attitudes
