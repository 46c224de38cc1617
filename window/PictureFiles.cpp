// SPDX-License-Identifier: MIT
#include "window/PictureFiles.h"

#include <array>

namespace {

// In the order of the Portrait enumeration.
constexpr std::array<std::string_view, 10> Stems = {
    "malok", "peleng", "man", "fey", "gaal", "_warrior", "_merc", "_torgash", "_korsar", "_pirate",
};

}  // namespace

std::string_view PortraitStem(Portrait portrait) {
  return Stems[static_cast<std::size_t>(portrait)];
}

std::string PortraitFile(Portrait portrait, PortraitState state) {
  return "graph/" + std::string(PortraitStem(portrait)) + "_" +
         std::to_string(static_cast<int>(state)) + ".bmp";
}
