// SPDX-License-Identifier: MIT
// Colours and fonts as a form describes them; the front end resolves them.
#pragma once

#include <string>

namespace forms {

// The system colours this library's forms use, resolved from the desktop's scheme.
enum class SystemColor { WindowText, ThreeDLight };

// The stand-in for the class library's font object, so its fields are
// properties, spelt as the form's are.
struct TFont {
  std::string Name;
  int Height = 11;  // pixels
  SystemColor Color = SystemColor::WindowText;
};

}  // namespace forms
