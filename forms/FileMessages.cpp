// SPDX-License-Identifier: MIT
#include "forms/FileMessages.h"

#include <string>

#include "forms/VisibleText.h"

namespace forms {

std::runtime_error CannotOpenFile(std::string_view fullPath, std::string_view reason) {
  return std::runtime_error("Cannot open file \"" + VisibleText(fullPath) + "\". " +
                            std::string(reason));
}

}  // namespace forms
