// SPDX-License-Identifier: MIT
#include "forms/qt/QtApplication.h"

#include <QMessageBox>
#include <filesystem>
#include <system_error>

#include "forms/posix/PosixFiles.h"
#include "forms/qt/QtAccessibility.h"
#include "forms/qt/QtFormWindow.h"

namespace forms::qt {

namespace {

// The file the process runs, as the kernel knows it; argv[0] is whatever the
// caller chose, and is empty or missing when it chose nothing.
std::string ExecutablePath(const char* argv0) {
  std::error_code error;
  std::filesystem::path running = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return running.string();
  if (argv0 != nullptr && *argv0 != '\0') return argv0;
  return "vandrel";
}

std::string ProgramName(const std::string& executable) {
  return std::filesystem::path(executable).filename().string();
}

}  // namespace

QtApplication::QtApplication(int argc, char** argv)
    : QtApplication(ExecutablePath(argc > 0 ? argv[0] : nullptr)) {}

QtApplication::QtApplication(std::string executable)
    : TApplication(TitleFromExecutable(executable)),
      executable_(std::move(executable)),
      qtArgv_{executable_.data(), nullptr},
      environment_(ProgramName(executable_)),
      qt_(qtArgc_, qtArgv_.data()) {
  InstallAccessibility();
}

// The windows must go while Qt is still there.
QtApplication::~QtApplication() { ReleaseForms(); }

QWidget& QtApplication::WindowOf(const TForm& form) {
  return *static_cast<QtFormWindow*>(form.Host());
}

// The start is over once the window is shown and drawn for the first time.
std::unique_ptr<TFormHost> QtApplication::MakeHost(TForm& form) {
  auto window = std::make_unique<QtFormWindow>(form);
  if (mainWindow_ == nullptr) mainWindow_ = window.get();
  window->WatchStart([this] { WindowShown(); }, [this](bool drawn) { FirstFrame(drawn); });
  return window;
}

int QtApplication::RunLoop(TForm& mainForm) {
  WindowOf(mainForm).show();
  return QApplication::exec();
}

// The message names files in folders the user named: shown as written, never as markup.
// Owned by the main window even while it is not the active one (a press from an assistive
// tool, another program in front), so that the box stands over it.
void QtApplication::ShowErrorBox(const std::string& title, const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                  QString::fromStdString(message), QMessageBox::Ok, mainWindow_);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

std::unique_ptr<TPictureFile> QtApplication::OpenPictureFile(const std::string& path) {
  return posix::OpenRegularFile(path);
}

}  // namespace forms::qt
