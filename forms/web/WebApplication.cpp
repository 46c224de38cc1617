// SPDX-License-Identifier: MIT
#include "forms/web/WebApplication.h"

#include "forms/posix/PosixFiles.h"
#include "forms/web/WebFormWindow.h"
#include "forms/web/WebPage.h"

namespace forms::web {

WebApplication::WebApplication(int argc, char** argv)
    : TApplication(TitleFromExecutable(argc > 0 ? argv[0] : "")) {}

std::unique_ptr<TFormHost> WebApplication::MakeHost(TForm& form) {
  return std::make_unique<WebFormWindow>(form);
}

int WebApplication::RunLoop(TForm& /*mainForm*/) {
  WebFormWindow::Shown()->Show();
  return 0;
}

// The dialog does not block: the event that failed has ended by the time the
// user reads it, and the page takes no input until the user closes it.
void WebApplication::ShowErrorBox(const std::string& title, const std::string& message) {
  WebPageShowError(title.c_str(), message.c_str());
}

std::unique_ptr<TPictureFile> WebApplication::OpenPictureFile(const std::string& path) {
  return posix::OpenRegularFile(path);
}

}  // namespace forms::web
