// SPDX-License-Identifier: MIT
// The program's emblem: a blue-rimmed disc with a glowing V, drawn afresh for each size.
#pragma once

#include <QImage>
#include <array>

namespace artgen {

inline constexpr std::array<int, 3> IconSizes{16, 32, 48};
// The desktop's larger launcher icons, PNG only.
inline constexpr std::array<int, 3> LauncherIconSizes{64, 128, 256};
// The web page's installable icons, for the manifest only.
inline constexpr std::array<int, 2> WebIconSizes{192, 512};

// Outside the disc the alpha is 0, inside 255; no partial alpha.
QImage RenderIcon(int size);

}  // namespace artgen
