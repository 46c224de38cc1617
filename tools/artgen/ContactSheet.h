// SPDX-License-Identifier: MIT
// One PNG showing every picture, with labels, and the window as the program will compose it.
#pragma once

#include <QString>

namespace artgen {

// Needs a QGuiApplication, for the labels' font.
bool WriteContactSheet(const QString& file);

}  // namespace artgen
