// SPDX-License-Identifier: MIT
// Colours and fonts as a form describes them; the front end resolves them.
#pragma once

#include <string>

namespace forms {

// The system colours this library's forms use, resolved from the desktop's scheme.
enum class SystemColor { WindowText, ThreeDLight };

struct TFont {
  std::string name;
  int height = 11;  // pixels
  SystemColor color = SystemColor::WindowText;
};

}  // namespace forms
