// SPDX-License-Identifier: MIT
// The application object: it owns the forms, runs the event loop and loads
// picture files through its front end, and is the one place where a failure
// that escapes an event handler is caught and shown to the user. Each front
// end derives from it.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Form.h"
#include "forms/Picture.h"
#include "forms/PictureFile.h"

namespace forms {

// The file name without folder and extension, every letter after the first in lower case.
std::string TitleFromExecutable(std::string_view executablePath);

// The message as the error box shows it: with a full stop when its last character sorts after one.
std::string ErrorBoxText(std::string_view message);

class TApplication {
 public:
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;
  virtual ~TApplication() = default;

  const std::string& Title() const { return title_; }

  // Makes a form, stores it in `reference`, gives it its window, then runs its
  // creation handler. The first form made is the main form.
  template <std::derived_from<TForm> Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>(*this);
    reference = form.get();
    forms_.push_back(std::move(form));
    TForm& made = *forms_.back();
    made.AttachHost(MakeHost(made));
    made.Created();
  }

  // Shows the main form and handles events until it is closed.
  int Run();

  // The default error handler: shows the failure in a modal error box.
  void HandleException(const std::exception& error) noexcept;

  // Reads the bitmap file at `path` and decodes it, or throws with a message
  // for the user. The decoder sees only a file that passed CheckBitmapFile;
  // plain 24-bit pixels the library converts itself as it reads them.
  TPicture LoadBitmapFile(const std::string& path);

 protected:
  explicit TApplication(std::string title) : title_(std::move(title)) {}

  // Releases the forms and their windows; a front end calls it before its
  // toolkit goes away.
  void ReleaseForms() { forms_.clear(); }

  virtual std::unique_ptr<TFormHost> MakeHost(TForm& form) = 0;
  virtual int RunLoop(TForm& mainForm) = 0;
  virtual void ShowErrorBox(const std::string& title, const std::string& message) = 0;
  // The front end's file services, as OpenRegularFile and DecodeBitmap in
  // forms/Platform.h describe them.
  virtual std::unique_ptr<TPictureFile> OpenPictureFile(const std::string& path) = 0;
  virtual TPicture DecodePicture(std::span<const std::uint8_t> file) = 0;

 private:
  std::string title_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

}  // namespace forms
