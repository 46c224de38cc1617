// SPDX-License-Identifier: MIT
// The application's title, made from its executable's name, and the text its
// error box shows.
#include <gtest/gtest.h>

#include "forms/Application.h"

namespace {

struct Case {
  const char* given;
  const char* expected;
};

TEST(TitleFromExecutable, KeepsTheFirstLetterAndLowersTheRest) {
  const Case cases[] = {
      {"C:\\Games\\VANDREL.EXE", "Vandrel"},
      {"/usr/bin/vandrel", "vandrel"},
      {"./Vandrel", "Vandrel"},
      {"/opt/Vandrel.Tool.EXE", "Vandrel.tool"},  // only the last extension goes
      {"/home/me/.VANDREL", ".vandrel"},          // a leading dot starts no extension
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(forms::TitleFromExecutable(c.given), c.expected) << c.given;
}

// Letters beyond ASCII lower too, by Unicode's simple mapping, whatever script the name is in;
// a byte that is not UTF-8 stays as it is.
TEST(TitleFromExecutable, LowersLettersOfEveryScriptAfterTheFirst) {
  const Case cases[] = {
      {"/usr/bin/ВАНДРЕЛ", "Вандрел"},
      {"C:\\Игры\\ВАНДРЕЛ.EXE", "Вандрел"},
      {"/opt/ЁЖИК-ЂЕЈ-ҐІЇЄ", "Ёжик-ђеј-ґіїє"},  // beyond А..Я: Russian, Serbian, Ukrainian
      {"/opt/ӀӁӐ", "Ӏӂӑ"},
      {"/opt/VANDREL-ВАНДРЕЛ", "Vandrel-вандрел"},
      {"/opt/ÉCOLE ÀÞÓR", "École àþór"},
      {"/opt/×ÆØ×ß", "×æø×ß"},  // the times sign and sharp s have no other case
      {"/opt/ŁÓDŹ", "Łódź"},
      {"/opt/ĲSSEL-ĿŊŸŽ", "Ĳssel-ŀŋÿž"},
      {"/opt/DİYARBAKIR", "Diyarbakir"},  // dotted capital I lowers to a plain i
      {"/opt/ΑΘΗΝΑ-ΆΈΏ", "Αθηνα-άέώ"},
      {"/opt/ДОМ🏠", "Дом🏠"},
      {"/opt/A\xFF\xD0"
       "B",
       "A\xFF\xD0"
       "b"},                        // stray bytes
      {"/opt/ВАН\xD0", "Ван\xD0"},  // a sequence cut short
      {"/opt/A\xC0\x80"
       "B",
       "A\xC0\x80"
       "b"},  // an overlong NUL
  };
  for (const Case& c : cases) EXPECT_EQ(forms::TitleFromExecutable(c.given), c.expected) << c.given;
}

// The full stop goes after any last byte that sorts after '.': letters,
// digits and UTF-8 alike, but also '?'; '!' and ')' sort before it.
TEST(ErrorBoxText, EndsWithAFullStopWhenTheLastCharacterSortsAfterOne) {
  const Case cases[] = {
      {"No such file or directory", "No such file or directory."},
      {"Error 42", "Error 42."},
      {"Файл не найден", "Файл не найден."},
      {"Really?", "Really?."},
      {"Bitmap image is not valid.", "Bitmap image is not valid."},
      {"Stop!", "Stop!"},
      {"Cannot open file (busy)", "Cannot open file (busy)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(forms::ErrorBoxText(c.given), c.expected) << c.given;
}

}  // namespace
