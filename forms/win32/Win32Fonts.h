// SPDX-License-Identifier: MIT
// The GDI fonts of a window, made once for each face and height asked for and
// deleted with the window.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "forms/Font.h"
#include "forms/win32/WinApi.h"

namespace forms::win32 {

class TFontCache {
 public:
  TFontCache() = default;
  TFontCache(const TFontCache&) = delete;
  TFontCache& operator=(const TFontCache&) = delete;
  ~TFontCache();

  HFONT Get(const TFont& font);

 private:
  std::map<std::pair<std::string, int>, HFONT> fonts_;
};

}  // namespace forms::win32
