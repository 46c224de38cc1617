// SPDX-License-Identifier: MIT
// The window's backdrop: a dark console panel with the portraits' orbit echoed on it.
#pragma once

#include <QImage>

namespace artgen {

// Keyed with MagentaKey in its cut corners, where the window's black shows through, and in
// windows shaped like the pipes that lie beneath it.
QImage RenderBackground();

}  // namespace artgen
