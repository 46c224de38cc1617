// SPDX-License-Identifier: MIT
// The application object on the Win32 API: one Win32FormWindow per form, a
// GetMessage loop, a filter that keeps what only the system may send from
// being posted to its windows, and a MessageBox owned by the main form, which
// it keeps from all input while it is up, as the default error box.
//
// Optional parts implemented:
//  [X] Accessibility: MSAA's IAccessible on the client area, the controls as its simple elements.
//  [X] Announcement: an alert whose name changes, sent as a live-region change and a system alert.
//  [X] DPI: per monitor; the window is laid out again on a monitor of another DPI.
#pragma once

#include <memory>
#include <string_view>

#include "forms/Application.h"
#include "forms/win32/PostedMessageFilter.h"
#include "forms/win32/WinApi.h"

namespace forms::win32 {

class Win32Application : public TApplication {
 public:
  // The title comes from the program's file name.
  Win32Application();
  ~Win32Application() override;

  // The toolkit window that shows `form`.
  static HWND WindowOf(const TForm& form);

 protected:
  // The program's RCDATA resource `name`, read where it lies.
  std::unique_ptr<TPictureFile> OpenBuiltInBitmap(std::string_view name) override;
  std::unique_ptr<TFormHost> MakeHost(TForm& form) override;
  int RunLoop(TForm& mainForm) override;
  void ShowErrorBox(const std::string& title, const std::string& message) override;
  std::string OutOfMemoryText() const override;
  std::unique_ptr<TPictureFile> OpenPictureFile(const std::string& path) override;

 private:
  PostedMessageFilter filter_;
  const TForm* mainForm_ = nullptr;  // the first form made
};

}  // namespace forms::win32
