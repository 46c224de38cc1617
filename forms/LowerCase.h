// SPDX-License-Identifier: MIT
// Lower case for the letters an executable's name is likely to hold, in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace forms {

// The text with every letter after the first in lower case: ASCII, Latin-1 Supplement, Latin
// Extended-A, modern Greek and Cyrillic letters. Other characters, and bytes that are not UTF-8,
// stay as they are.
std::string LowerCaseAfterFirst(std::string_view utf8);

}  // namespace forms
