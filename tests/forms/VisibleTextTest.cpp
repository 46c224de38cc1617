// SPDX-License-Identifier: MIT
// How a message shows a path: what could break its lines, reorder it or hide
// its bytes is escaped, and every other character is left as it is.
#include <gtest/gtest.h>

#include <string>

#include "forms/VisibleText.h"

namespace {

struct Case {
  const char* name;
  std::string text;
  std::string shown;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case Cases[] = {
    {"PlainPath", "/home/user/graph/malok_2.bmp", "/home/user/graph/malok_2.bmp"},
    {"CyrillicAndSpaces", "/srv/Карта звёзд/fey_1.bmp", "/srv/Карта звёзд/fey_1.bmp"},
    {"BackslashesStay", "C:\\Игры\\graph", "C:\\Игры\\graph"},
    {"CharactersOutsideTheBasicPlane", "/a/\xF0\x9F\x9A\x80/b", "/a/\xF0\x9F\x9A\x80/b"},
    {"Newline", "/tmp/two\nlines/x.bmp", "/tmp/two\\nlines/x.bmp"},
    {"CarriageReturnAndTab", "a\rb\tc", "a\\rb\\tc"},
    {"OtherAsciiControls", std::string("a\x1B[31m\x7F") + '\0' + "z",
     "a\\u001B[31m\\u007F\\u0000z"},
    {"NextLineFromTheLatinOneControls", "a\xC2\x85z", "a\\u0085z"},
    {"RightToLeftOverride", "/tmp/evil\xE2\x80\xAEpmb.exe", "/tmp/evil\\u202Epmb.exe"},
    {"EveryBidirectionalControl",
     "\xD8\x9C\xE2\x80\x8E\xE2\x80\x8F\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x81\xA6"
     "\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9",
     "\\u061C\\u200E\\u200F\\u202A\\u202B\\u202C\\u202D\\u2066\\u2067\\u2068\\u2069"},
    {"LineAndParagraphSeparators", "a\xE2\x80\xA8z\xE2\x80\xA9", "a\\u2028z\\u2029"},
    {"ZeroWidthJoinerStays", "a\xE2\x80\x8Dz", "a\xE2\x80\x8Dz"},
    {"LatinOneByte", "/tmp/caf\xE9/x.bmp", "/tmp/caf\\xE9/x.bmp"},
    {"SequenceCutShort", "a\xD0", "a\\xD0"},
    {"LoneContinuationByte", "a\x80z", "a\\x80z"},
    {"OverlongSlash", "a\xC0\xAFz", "a\\xC0\\xAFz"},
    {"OverlongThreeBytes", "\xE0\x80\xAF", "\\xE0\\x80\\xAF"},
    {"Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
    {"PastTheLastCodePoint", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
    {"LeadWithoutItsContinuation", "\xE2\x80z", "\\xE2\\x80z"},
};

class VisibleTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(VisibleTextTest, EscapesOnlyWhatWouldHideOrReorderText) {
  EXPECT_EQ(forms::VisibleText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, VisibleTextTest, ::testing::ValuesIn(Cases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
