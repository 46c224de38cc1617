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

class FontCache {
 public:
  FontCache() = default;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache();

  HFONT Get(const TFont& font);

 private:
  std::map<std::pair<std::string, int>, HFONT> fonts_;
};

}  // namespace forms::win32
