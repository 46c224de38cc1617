// SPDX-License-Identifier: MIT
#include "forms/LowerCase.h"

#include <cstddef>

#include "forms/Utf8.h"

namespace forms {

namespace {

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
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = Utf8SequenceAt(utf8, at);
    if (length == 0 || at == 0) {
      // A byte that is not UTF-8 stays, as does the whole first character.
      const std::size_t kept = length == 0 ? 1 : length;
      out.append(utf8.substr(at, kept));
      at += kept;
      continue;
    }
    AppendUtf8(LowerCase(Utf8CodePoint(utf8.substr(at, length))), out);
    at += length;
  }
  return out;
}

}  // namespace forms
