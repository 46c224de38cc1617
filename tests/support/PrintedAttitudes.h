// SPDX-License-Identifier: MIT
// The attitude table as the game's players print it, read from
// PrintedAttitudes.txt beside this header, the file the Python drivers read too.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "attitudes/AttitudeTable.h"

namespace printed_attitudes {

inline std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cells of each row: "1 Malok", "1 Warrior", then the five words.
inline std::vector<std::vector<std::string>> Rows() {
  std::ifstream table(VANDREL_SOURCE_DIR "/tests/support/PrintedAttitudes.txt");
  EXPECT_TRUE(table) << "cannot read PrintedAttitudes.txt";
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '|');) cells.push_back(Trimmed(cell));
    rows.push_back(cells);
  }
  return rows;
}

// race and profession in 1..5.
inline AttitudeWords Expected(int race, int profession) {
  for (const auto& cells : Rows()) {
    if (cells.size() == 7 && std::stoi(cells[0]) == race && std::stoi(cells[1]) == profession) {
      return {cells[2], cells[3], cells[4], cells[5], cells[6]};
    }
  }
  ADD_FAILURE() << "no printed row for race " << race << ", profession " << profession;
  return {};
}

}  // namespace printed_attitudes
