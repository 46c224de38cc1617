// SPDX-License-Identifier: MIT
#include "forms/win32/Win32Fonts.h"

#include "forms/win32/WideText.h"

namespace forms::win32 {

FontCache::~FontCache() {
  for (const auto& [key, font] : fonts_) DeleteObject(font);
}

HFONT FontCache::Get(const TFont& font) {
  auto& made = fonts_[{font.Name, font.Height}];
  if (made == nullptr) {
    // A negative height asks for the character height in pixels. The captions
    // are Russian: the Cyrillic character set makes the font mapper pick a
    // face with those letters on any system locale.
    made = CreateFontW(-font.Height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, Widen(font.Name).c_str());
  }
  return made;
}

}  // namespace forms::win32
