// SPDX-License-Identifier: MIT
// What a front end (forms/qt/, forms/win32/, forms/web/) provides, all of it:
// one interface, TFrontEnd below, that its application object implements.
// A new front end is a new folder beside those that
//
//  1. derives its application object from TApplication (forms/Application.h),
//     which is a TFrontEnd, and implements every member of TFrontEnd; it
//     calls ReleaseForms() before its toolkit goes away;
//  2. makes, through MakeHost, a TFormHost for each form (forms/FormHost.h):
//     Invalidate(area) and TextWidth(text, font); AccessibleChanged if it
//     tells assistive tools. It hands the pointer to TForm::MouseDown,
//     MouseMove and MouseUp in client coordinates, calls TForm::CaptureLost
//     when a press ends without a release (a modal box, another window taking
//     the pointer), and paints through TForm::Paint. Where its toolkit gives a
//     window an icon, it shows the built-in icon the form names (from the
//     built-in bitmaps IconBitmaps names, where it draws the icon itself),
//     and throws std::logic_error when that icon is missing;
//  3. paints with a TCanvas (forms/Canvas.h): Fill, Draw (a keyed pixel leaves
//     what lies below) and TextOut;
//  4. carries the built-in bitmaps where BuiltInBitmapPath says, packed by
//     its own folder's CMake function forms_builtin_bitmaps (the same
//     arguments on every front end), and opens them as files: the
//     application decodes them as it decodes picture files.
//
// A failure is caught once, where its event enters the program: each entry
// the toolkit calls that reaches a form (a window procedure, an event handler
// it overrides, a function the page calls) does that work inside one
// TApplication::Guarded, and TApplication::CreateForm does the same for the
// creation handler. The form, its controls and the window catch nothing, so
// a failure ends the rest of its event, the error handler shows it once, and
// nothing unwinds through a toolkit's frames.
//
// Three parts are optional, and the top of each front end's application
// header says which it implements: accessibility (the controls as assistive
// tools see them, and TFormHost::AccessibleChanged), announcement
// (TFormHost::Announce), and DPI (the form shown at the screen's scale).
//
// The host and the canvas are the per-window and per-paint parts of the same
// contract: the front end hands them out, and nothing reaches a toolkit any
// other way. The core and the window reach the front end through their
// application object alone, so they link no front end. File services that
// several front ends share are theirs to use, not part of the contract:
// forms/posix/ opens files on any POSIX system. A front end only opens
// picture files and built-in bitmaps: the codec reads and decodes them
// (forms/bitmap/BitmapLoading.h), the same way on every front end, so that
// every front end shows the same pixels of a file or refuses it alike.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "forms/FileMessages.h"
#include "forms/FormHost.h"
#include "forms/bitmap/PictureFile.h"

namespace forms {

class TForm;

class TFrontEnd {
 public:
  TFrontEnd() = default;
  TFrontEnd(const TFrontEnd&) = delete;
  TFrontEnd& operator=(const TFrontEnd&) = delete;
  virtual ~TFrontEnd() = default;

 protected:
  // Opens the bitmap built into the program as `name` (see
  // BuiltInBitmapPath); a missing one is a build fault and throws
  // std::logic_error.
  virtual std::unique_ptr<TPictureFile> OpenBuiltInBitmap(std::string_view name) = 0;
  // The toolkit window that shows `form`, as its host.
  virtual std::unique_ptr<TFormHost> MakeHost(TForm& form) = 0;
  // Shows the main form and handles events until it closes.
  virtual int RunLoop(TForm& mainForm) = 0;
  // A modal box that shows the message as it is.
  virtual void ShowErrorBox(const std::string& title, const std::string& message) = 0;
  // The system's own words for a lack of memory, which a picture too large
  // to read fails with, as other reads fail with the system's reason.
  virtual std::string OutOfMemoryText() const = 0;
  // Opens the regular file at `path`, relative to the working directory, for
  // reading. Anything that is not a regular file is refused: a FIFO or a
  // device could block or never end. Throws CannotOpenFile with the file's
  // absolute, normalised path (the path as given when the working directory
  // has no name any more) when the file cannot be opened.
  virtual std::unique_ptr<TPictureFile> OpenPictureFile(const std::string& path) = 0;
};

// Where the built-in bitmap `name` lies in a front end's own files:
// "/builtin/<name>.bmp" in the browser's file system, and the same path
// after ":" among Qt's resources. On Windows it is the RCDATA resource `name`.
inline std::string BuiltInBitmapPath(std::string_view name) {
  return "/builtin/" + std::string(name) + ".bmp";
}

// The built-in bitmaps of the icon `name`, for a front end that draws a
// window's icon itself: one of each side, as the icon's files are named
// ("vandrel-16.bmp" of "vandrel").
inline std::array<std::string, 3> IconBitmaps(std::string_view name) {
  const std::string stem(name);
  return {stem + "-16", stem + "-32", stem + "-48"};
}

}  // namespace forms
