// SPDX-License-Identifier: MIT
// The application object in a web browser: one form on a canvas of the page,
// an HTML dialog as the default error box. The browser runs the event loop:
// Run shows the form and returns, and the page goes on handling events, so
// the application must outlive main().
//
// Optional parts implemented:
//  [X] Accessibility: HTML elements with ARIA roles, each over its control on the canvas.
//  [X] Announcement: a polite live region.
//  [X] DPI: the canvas in device pixels, the form scaled to them pixel by pixel.
#pragma once

#include <memory>
#include <string_view>

#include "forms/Application.h"

namespace forms::web {

class WebApplication final : public TApplication {
 public:
  // argv[0] names the program's script, which gives the application its title.
  WebApplication(int argc, char** argv);

 protected:
  // The file at BuiltInBitmapPath(name), linked into the program.
  std::unique_ptr<TPictureFile> OpenBuiltInBitmap(std::string_view name) override;
  std::unique_ptr<TFormHost> MakeHost(TForm& form) override;
  int RunLoop(TForm& mainForm) override;
  void ShowErrorBox(const std::string& title, const std::string& message) override;
  std::string OutOfMemoryText() const override;
  std::unique_ptr<TPictureFile> OpenPictureFile(const std::string& path) override;
};

}  // namespace forms::web
