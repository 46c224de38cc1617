// SPDX-License-Identifier: MIT
// The application object on Qt Widgets: a QApplication, one QtFormWindow per
// form, and QMessageBox as the default error box.
//
// Optional parts implemented:
//  [X] Accessibility: AT-SPI through QAccessible; the controls are the window's children.
//  [X] Announcement: a hidden notification that shows with each text as its name.
//  [X] DPI: Qt's own scaling; the form is laid out in its device-independent pixels.
#pragma once

#include <QApplication>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "forms/Application.h"
#include "forms/qt/QtEnvironment.h"
#include "forms/qt/QtStartupGuard.h"

namespace forms::qt {

// The guard comes first, so that it sees the whole start.
class QtApplication : private QtStartupGuard, public TApplication {
 public:
  // The command line carries nothing for the program: Qt gets only the
  // executable's path, and the title comes from that path, not from argv[0].
  QtApplication(int argc, char** argv);
  ~QtApplication() override;

  // The toolkit window that shows `form`.
  static QWidget& WindowOf(const TForm& form);

 protected:
  // The resource ":" + BuiltInBitmapPath(name), read where it lies.
  std::unique_ptr<TPictureFile> OpenBuiltInBitmap(std::string_view name) override;
  std::unique_ptr<TFormHost> MakeHost(TForm& form) override;
  int RunLoop(TForm& mainForm) override;
  void ShowErrorBox(const std::string& title, const std::string& message) override;
  std::string OutOfMemoryText() const override;
  std::unique_ptr<TPictureFile> OpenPictureFile(const std::string& path) override;

 private:
  explicit QtApplication(std::string executable);

  // Qt keeps its argc and argv for as long as it runs.
  std::string executable_;
  int qtArgc_ = 1;
  std::array<char*, 2> qtArgv_;
  QtEnvironment environment_;
  QApplication qt_;
  QWidget* mainWindow_ = nullptr;  // the first form's, owned by that form
};

}  // namespace forms::qt
