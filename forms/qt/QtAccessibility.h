// SPDX-License-Identifier: MIT
// Shows a form's controls to assistive tools through Qt's accessibility
// (AT-SPI on Linux): one interface per control the form exposes, children of
// the window's own interface, and the form's news passed on as Qt's events.
#pragma once

#include <QWidget>

#include "forms/Accessible.h"
#include "forms/Control.h"

namespace forms::qt {

class QtFormWindow;

// Lets Qt ask for the interface of a form's window; once per process is enough.
void InstallAccessibility();

// Tells assistive tools, when any are listening, what changed in `control`.
void NotifyAccessible(QtFormWindow& window, const TControl& control, AccessibleChange change);

// Has assistive tools say `text` once, when any are listening.
void AnnounceAccessible(QtFormWindow& window, std::string_view text);

}  // namespace forms::qt
