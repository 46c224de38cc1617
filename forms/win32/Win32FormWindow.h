// SPDX-License-Identifier: MIT
// The toolkit window of one form: a fixed-size overlapped window that paints
// the form's controls through an off-screen buffer at its monitor's DPI and
// hands the mouse to the form, which routes it.
#pragma once

#include <memory>

#include "forms/Form.h"
#include "forms/win32/DibSection.h"
#include "forms/win32/DpiScale.h"
#include "forms/win32/Win32Accessible.h"
#include "forms/win32/Win32Fonts.h"
#include "forms/win32/WinApi.h"

namespace forms::win32 {

class Win32FormWindow final : public TFormHost {
 public:
  explicit Win32FormWindow(TForm& form);
  Win32FormWindow(const Win32FormWindow&) = delete;
  Win32FormWindow& operator=(const Win32FormWindow&) = delete;
  ~Win32FormWindow() override;

  HWND Handle() const { return window_; }
  const DpiScale& Scale() const { return scale_; }

  void Invalidate(const Rect& area) override;
  int TextWidth(std::string_view text, const TFont& font) const override;
  void AccessibleChanged(const TControl& control, AccessibleChange change) override;
  void Announce(std::string_view text) override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  // Makes what the window needs at `dpi`: the buffer and the icons.
  void LayOut(int dpi);
  // Moves the window to a monitor of `dpi`, its outer corner at `at`.
  void UseDpi(int dpi, Point at);
  // The outer size around the client laid out for `clientDpi`, in the frame
  // the window has, which Windows draws for `frameDpi`.
  Size OuterSizeAt(int clientDpi, int frameDpi) const;
  void SetIcons() const;
  void Paint();

  TForm& form_;
  Size formClient_;  // the client area in form pixels
  DpiScale scale_{DpiScale::FormDpi};
  std::unique_ptr<DibSection> buffer_;  // the client area as last painted
  struct Icons {
    HICON big = nullptr;
    HICON small = nullptr;  // shared with the program's module: never destroyed
  } icons_;
  mutable FontCache fonts_;
  HWND window_ = nullptr;
  // Made when a tool first asks for it; COM counts its references.
  AccessibleClient* accessible_ = nullptr;
};

}  // namespace forms::win32
