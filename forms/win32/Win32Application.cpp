// SPDX-License-Identifier: MIT
#include "forms/win32/Win32Application.h"

#include <string>

#include "forms/win32/WideText.h"
#include "forms/win32/Win32Files.h"
#include "forms/win32/Win32FormWindow.h"

namespace forms::win32 {

namespace {

std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return Narrow({path.data(), length});
    path.resize(path.size() * 2);  // a long path was cut short: try a larger buffer
  }
}

}  // namespace

Win32Application::Win32Application() : TApplication(TitleFromExecutable(ExecutablePath())) {}

// The windows go before the application they report to.
Win32Application::~Win32Application() { ReleaseForms(); }

HWND Win32Application::WindowOf(const TForm& form) {
  return static_cast<const Win32FormWindow*>(form.Host())->Handle();
}

std::unique_ptr<TFormHost> Win32Application::MakeHost(TForm& form) {
  auto host = std::make_unique<Win32FormWindow>(form);
  if (mainForm_ == nullptr) mainForm_ = &form;
  return host;
}

int Win32Application::RunLoop(TForm& mainForm) {
  const HWND window = WindowOf(mainForm);
  ShowWindow(window, SW_SHOWDEFAULT);
  UpdateWindow(window);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

// Owned by the main form even while another program is active: the box then
// disables the window, which takes no click and no move until it is closed.
void Win32Application::ShowErrorBox(const std::string& title, const std::string& message) {
  const HWND owner =
      mainForm_ != nullptr && mainForm_->Host() != nullptr ? WindowOf(*mainForm_) : nullptr;
  MessageBoxW(owner, Widen(message).c_str(), Widen(title).c_str(), MB_OK | MB_ICONERROR);
}

std::unique_ptr<TPictureFile> Win32Application::OpenPictureFile(const std::string& path) {
  return OpenRegularFile(path);
}

}  // namespace forms::win32
