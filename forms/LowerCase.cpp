// SPDX-License-Identifier: MIT
#include "forms/LowerCase.h"

#include <cstddef>

namespace forms {

namespace {

// One code point and the bytes it took; a byte that starts no well-formed sequence is one
// character of its own, kept as it is.
struct Decoded {
  char32_t codePoint;
  std::size_t length;
  bool valid;
};

Decoded DecodeOne(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t codePoint = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, least = 0x10000;
  } else {
    return {lead, 1, false};
  }
  if (text.size() < length) return {lead, 1, false};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return {lead, 1, false};
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not UTF-8.
  if (codePoint < least || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
    return {lead, 1, false};
  }
  return {codePoint, length, true};
}

void Encode(char32_t codePoint, std::string& out) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

constexpr bool InRange(char32_t c, char32_t first, char32_t last) {
  return c >= first && c <= last;
}

// Runs where capital and small letters alternate, capital first on an even or an odd code point.
constexpr char32_t LowerInPairs(char32_t c, bool capitalIsEven) {
  return (c % 2 == 0) == capitalIsEven ? c + 1 : c;
}

// Unicode's simple lower-case mapping, for the blocks named in the header.
char32_t LowerCase(char32_t c) {
  if (InRange(c, U'A', U'Z')) return c + 0x20;
  if (InRange(c, 0xC0, 0xDE)) return c == 0xD7 ? c : c + 0x20;  // U+00D7 is the times sign
  if (c == 0x130) return U'i';                                  // dotted capital I
  if (InRange(c, 0x100, 0x137)) return LowerInPairs(c, true);
  if (InRange(c, 0x139, 0x148)) return LowerInPairs(c, false);
  if (InRange(c, 0x14A, 0x177)) return LowerInPairs(c, true);
  if (c == 0x178) return 0xFF;
  if (InRange(c, 0x179, 0x17E)) return LowerInPairs(c, false);
  if (c == 0x386) return 0x3AC;
  if (InRange(c, 0x388, 0x38A)) return c + 0x25;
  if (c == 0x38C) return 0x3CC;
  if (InRange(c, 0x38E, 0x38F)) return c + 0x3F;
  if (InRange(c, 0x391, 0x3AB)) return c == 0x3A2 ? c : c + 0x20;  // no capital final sigma
  if (InRange(c, 0x400, 0x40F)) return c + 0x50;
  if (InRange(c, 0x410, 0x42F)) return c + 0x20;
  if (InRange(c, 0x460, 0x481)) return LowerInPairs(c, true);
  if (InRange(c, 0x48A, 0x4BF)) return LowerInPairs(c, true);
  if (c == 0x4C0) return 0x4CF;
  if (InRange(c, 0x4C1, 0x4CE)) return LowerInPairs(c, false);
  if (InRange(c, 0x4D0, 0x52F)) return LowerInPairs(c, true);
  return c;
}

}  // namespace

std::string LowerCaseAfterFirst(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  bool first = true;
  while (!utf8.empty()) {
    const Decoded one = DecodeOne(utf8);
    if (!one.valid || first) {
      out.append(utf8.substr(0, one.length));
    } else {
      Encode(LowerCase(one.codePoint), out);
    }
    first = false;
    utf8.remove_prefix(one.length);
  }
  return out;
}

}  // namespace forms
