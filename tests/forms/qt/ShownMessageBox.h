// SPDX-License-Identifier: MIT
// The message box on screen, for tests that answer the real error handler's box.
#pragma once

#include <QApplication>
#include <QMessageBox>

inline QMessageBox* ShownMessageBox() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box != nullptr && box->isVisible()) return box;
  }
  return nullptr;
}
