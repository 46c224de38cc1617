// SPDX-License-Identifier: MIT
// A form's font as Qt draws it: families that Linux desktops lack are named
// by the stand-in of like metrics that draws them there.
#pragma once

#include <QFont>

#include "forms/Font.h"

namespace forms::qt {

QFont ToQFont(const TFont& font);

}  // namespace forms::qt
