// SPDX-License-Identifier: MIT
#include "forms/VisibleText.h"

#include <cstdint>

#include "forms/Utf8.h"

namespace forms {

namespace {

// Characters that end a line or change the order in which the rest is shown.
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string Hex(std::uint32_t value, int digits) {
  constexpr std::string_view Digits = "0123456789ABCDEF";
  std::string hex(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) {
    hex[static_cast<std::size_t>(i)] = Digits[value & 0xF];
  }
  return hex;
}

}  // namespace

std::string VisibleText(std::string_view text) {
  std::string visible;
  visible.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceAt(text, at);
    if (length == 0) {
      visible += "\\x" + Hex(static_cast<std::uint8_t>(text[at]), 2);
      ++at;
      continue;
    }
    const std::string_view sequence = text.substr(at, length);
    at += length;
    const char32_t c = Utf8CodePoint(sequence);
    if (!IsControl(c)) {
      visible += sequence;
    } else if (c == '\n') {
      visible += "\\n";
    } else if (c == '\r') {
      visible += "\\r";
    } else if (c == '\t') {
      visible += "\\t";
    } else {
      visible += "\\u" + Hex(c, 4);
    }
  }
  return visible;
}

}  // namespace forms
