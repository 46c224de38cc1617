// SPDX-License-Identifier: MIT
// The application object: it owns the forms, runs the event loop and loads
// picture files through its front end, and is the one place where a failure
// that escapes an event handler is caught and shown to the user. Each front
// end derives from it and implements TFrontEnd (forms/Platform.h).
#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/Form.h"
#include "forms/Platform.h"
#include "forms/bitmap/BitmapLoading.h"
#include "forms/bitmap/Picture.h"

namespace forms {

// The file name without folder and extension, every letter after the first in lower case.
std::string TitleFromExecutable(std::string_view executablePath);

// The message as the error box shows it: with a full stop when its last character sorts after one.
std::string ErrorBoxText(std::string_view message);

class TApplication : public TFrontEnd {
 public:
  // Makes a form, stores it in `reference`, gives it its window, then runs its
  // creation handler, guarded: a failure there is shown and the form stays.
  // The first form made is the main form.
  template <std::derived_from<TForm> Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>(*this);
    reference = form.get();
    forms_.push_back(std::move(form));
    TForm& made = *forms_.back();
    made.AttachHost(MakeHost(made));
    Guarded([&made] { made.Created(); });
  }

  // Shows the main form and handles events until it is closed.
  int Run();

  // The default error handler: shows the failure in a modal error box.
  void HandleException(const std::exception& error) noexcept;

  // Runs `action`; what it throws goes to the error handler. Each event
  // passes here once, where it enters the program (see forms/Platform.h).
  template <std::invocable Action>
  void Guarded(Action&& action) {
    try {
      std::forward<Action>(action)();
    } catch (const std::exception& error) {
      HandleException(error);
    }
  }

  // Opens the bitmap file at `path` through the front end and reads it as
  // ReadBitmap (forms/bitmap/BitmapLoading.h) does, or throws with a message
  // for the user.
  TPicture LoadBitmapFile(const std::string& path);
  // The same through `reader`, a control's, for the part within `shown`:
  // nothing when the file is as it was when `reader` read it last.
  std::optional<TPicture> LoadBitmapFile(const std::string& path, BitmapReader& reader,
                                         Extent shown);

  // The bitmap built into the program as `name`, read as a picture file is.
  // Missing or unreadable, it is a build fault: std::logic_error.
  TPicture BuiltInBitmap(std::string_view name);

 protected:
  // `title` heads every error box; the application shows it nowhere else.
  explicit TApplication(std::string title) : title_(std::move(title)) {}

  // Releases the forms and their windows; a front end calls it before its
  // toolkit goes away.
  void ReleaseForms() { forms_.clear(); }

 private:
  std::string title_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

}  // namespace forms
