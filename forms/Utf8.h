// SPDX-License-Identifier: MIT
// Reading and writing UTF-8, one character at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace forms {

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 when none does: no
// overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at);

// The code point of one well-formed sequence.
char32_t Utf8CodePoint(std::string_view sequence);

// Appends `codePoint` to `text` in UTF-8.
void AppendUtf8(char32_t codePoint, std::string& text);

}  // namespace forms
