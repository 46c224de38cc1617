// SPDX-License-Identifier: MIT
// Prints the attitude table the program carries, one ranger a line: race and
// profession index, then the five words, tab-separated. The page's static
// table is made from it, so that the page and the window never disagree.
#include <cstdio>

#include "attitudes/AttitudeTable.h"

int main() {
  FillAttitudes();
  for (int race = 1; race <= RaceCount; ++race) {
    for (int profession = 1; profession <= ProfessionCount; ++profession) {
      std::printf("%d\t%d", race, profession);
      for (const std::string& word : LookupAttitudes(race, profession)) {
        std::printf("\t%s", word.c_str());
      }
      std::printf("\n");
    }
  }
  return 0;
}
