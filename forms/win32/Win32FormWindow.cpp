// SPDX-License-Identifier: MIT
#include "forms/win32/Win32FormWindow.h"

#include <windowsx.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "forms/Application.h"
#include "forms/ScreenPlacement.h"
#include "forms/win32/ComLibraries.h"
#include "forms/win32/MonitorDpi.h"
#include "forms/win32/WideText.h"
#include "forms/win32/Win32Canvas.h"
#include "forms/win32/WindowStyle.h"

namespace forms::win32 {

namespace {

// The DPI a window is laid out for, whatever a message claims.
constexpr int LeastDpi = 48;
constexpr int GreatestDpi = 960;
constexpr wchar_t ClassName[] = L"TVandrelForm";

Point ToPoint(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// A class for each icon: a window starts with its class's icons, which the
// system then draws for it once, as it makes the window. Registered again, a
// class stays as it was; one that cannot be registered makes no window.
std::wstring RegisteredClass(WNDPROC procedure, const std::string& icon, HICON big, HICON small) {
  const std::wstring name = icon.empty() ? ClassName : ClassName + (L" " + Widen(icon));
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = big;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name.c_str();
  windowClass.hIconSm = small;
  RegisterClassExW(&windowClass);
  return name;
}

// Where the form asks, unless part of the frame would then lie off the work
// area of that screen, as on a small or strongly scaled one.
Point PlacedOnScreen(Point wanted, Size outer) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromPoint({wanted.x, wanted.y}, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  return PlaceOnScreen(wanted, outer,
                       {work.left, work.top, work.right - work.left, work.bottom - work.top});
}

// A missing icon is a build fault.
HICON BuiltInIcon(const std::string& name, int side) {
  const auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), Widen(name).c_str(),
                                                  IMAGE_ICON, side, side, LR_SHARED));
  if (icon == nullptr) throw std::logic_error("built-in icon " + name + " is missing");
  return icon;
}

// In form pixels: what the frame of the form's outer size leaves at 96 DPI,
// but no less than the form's client size.
Size ClientInForm(const TForm& form) {
  const Size frame = OuterOfClient({0, 0}, DesignStyle, WindowExStyle, DpiScale::FormDpi);
  return {std::max(form.OuterSize.width - frame.width, form.ClientSize.width),
          std::max(form.OuterSize.height - frame.height, form.ClientSize.height)};
}

int SaneDpi(int dpi) { return std::clamp(dpi, LeastDpi, GreatestDpi); }

bool IsButtonOrMove(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

}  // namespace

// Laid out first for the system's DPI, which nearly every monitor has: the
// window is then made in its place at its size, with its class's icons drawn
// for that DPI. On a monitor of another DPI it is laid out again for that one.
Win32FormWindow::Win32FormWindow(TForm& form) : form_(form), formClient_(ClientInForm(form)) {
  const int dpi = SystemDpi();
  // Before the window, which a failure here would leave behind.
  LayOut(dpi);
  const Size outer = OuterSizeAt(dpi, dpi);
  const Point at = PlacedOnScreen(scale_.ToDevice(form.Position), outer);
  const std::wstring className = RegisteredClass(&WindowProc, form.Icon, icons_.big, icons_.small);
  const HWND made = CreateWindowExW(WindowExStyle, className.c_str(), Widen(form.Caption).c_str(),
                                    WindowStyle, at.x, at.y, outer.width, outer.height, nullptr,
                                    nullptr, GetModuleHandleW(nullptr), this);
  if (made == nullptr) throw std::runtime_error("Cannot create a window");
  try {
    if (const int shown = DpiOfWindow(window_); shown != dpi) {
      UseDpi(shown,
             PlacedOnScreen(DpiScale(shown).ToDevice(form.Position), OuterSizeAt(shown, shown)));
    }
  } catch (...) {
    DestroyWindow(window_);
    throw;
  }
}

Win32FormWindow::~Win32FormWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
}

// What the window needs at `dpi`: a buffer of the client's size there and the
// icons drawn for it. Nothing changes when one of them cannot be had.
void Win32FormWindow::LayOut(int dpi) {
  const DpiScale scale(dpi);
  const Icons icons = form_.Icon.empty()
                          ? Icons{}
                          : Icons{BuiltInIcon(form_.Icon, SystemMetricForDpi(SM_CXICON, dpi)),
                                  BuiltInIcon(form_.Icon, SystemMetricForDpi(SM_CXSMICON, dpi))};
  const Size client = scale.ToDevice(formClient_);
  buffer_ = std::make_unique<DibSection>(client.width, client.height);
  scale_ = scale;
  icons_ = icons;
}

// The whole window at another DPI: laid out for it, the frame around it, and
// everything painted again.
void Win32FormWindow::UseDpi(int dpi, Point at) {
  LayOut(dpi);
  const Size outer = OuterSizeAt(dpi, DpiOfWindow(window_));
  SetWindowPos(window_, nullptr, at.x, at.y, outer.width, outer.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetIcons();
  InvalidateRect(window_, nullptr, FALSE);
}

Size Win32FormWindow::OuterSizeAt(int clientDpi, int frameDpi) const {
  return OuterOfClient(DpiScale(clientDpi).ToDevice(formClient_), WindowStyle, WindowExStyle,
                       frameDpi);
}

void Win32FormWindow::SetIcons() const {
  if (icons_.big == nullptr) return;
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons_.big));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons_.small));
}

void Win32FormWindow::Invalidate(const Rect& area) {
  const Rect device = scale_.ToDevice(area);
  const RECT rect{device.left, device.top, device.Right(), device.Bottom()};
  InvalidateRect(window_, &rect, FALSE);
}

int Win32FormWindow::TextWidth(std::string_view text, const TFont& font) const {
  const std::wstring wide = Widen(text);
  const HGDIOBJ previous = SelectObject(buffer_->Dc(), fonts_.Get(ScaledFont(font, scale_)));
  SIZE size{};
  GetTextExtentPoint32W(buffer_->Dc(), wide.c_str(), static_cast<int>(wide.size()), &size);
  SelectObject(buffer_->Dc(), previous);
  // In form pixels, rounded up: the label then covers all that is drawn of it.
  const int dpi = scale_.Dpi();
  return (size.cx * DpiScale::FormDpi + dpi - 1) / dpi;
}

// Tools hear of a change only once one has asked for the window's object.
void Win32FormWindow::AccessibleChanged(const TControl& control, AccessibleChange change) {
  if (accessible_ == nullptr || window_ == nullptr) return;
  const LONG child = accessible_->ChildIdOf(control);
  if (child == 0) return;
  NotifyWinEvent(
      change == AccessibleChange::Name ? EVENT_OBJECT_NAMECHANGE : EVENT_OBJECT_STATECHANGE,
      window_, OBJID_CLIENT, child);
}

// MSAA has no polite announcement: the alert's new name is sent as a live
// region's change (Windows 8 on) and as an alert, which older readers speak.
void Win32FormWindow::Announce(std::string_view text) {
  if (accessible_ == nullptr || window_ == nullptr) return;
  const LONG alert = accessible_->Announce(std::string(text));
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, alert);
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, window_, OBJID_CLIENT, alert);
  NotifyWinEvent(EVENT_SYSTEM_ALERT, window_, OBJID_CLIENT, alert);
}

LRESULT CALLBACK Win32FormWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<Win32FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Win32FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  // Nothing may unwind through the system's frames: what escapes goes to the
  // application's error handler like any failure of an event.
  LRESULT result = 0;
  self->form_.Application().Guarded([&] { result = self->Handle(message, wParam, lParam); });
  return result;
}

LRESULT Win32FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  // A modal box disables the window, yet messages from other programs still reach it.
  if (IsButtonOrMove(message) && !IsWindowEnabled(window_)) return 0;
  switch (message) {
    case WM_GETMINMAXINFO: {
      // The window keeps its size: it cannot be resized or maximised.
      const Size outer = OuterSizeAt(scale_.Dpi(), DpiOfWindow(window_));
      auto& limits = *reinterpret_cast<MINMAXINFO*>(lParam);
      limits.ptMinTrackSize = limits.ptMaxTrackSize =
          limits.ptMaxSize = {outer.width, outer.height};
      return 0;
    }
    case WM_GETDPISCALEDSIZE: {
      // Moving to a monitor of another DPI: the size there is ours to say.
      const int dpi = SaneDpi(LOWORD(wParam));
      const Size outer = OuterSizeAt(dpi, dpi);
      *reinterpret_cast<SIZE*>(lParam) = {outer.width, outer.height};
      return TRUE;
    }
    case WM_DPICHANGED: {
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      UseDpi(SaneDpi(HIWORD(wParam)), {suggested.left, suggested.top});
      return 0;
    }
    case WM_ERASEBKGND: return 1;  // painting covers every pixel
    case WM_PAINT: Paint(); return 0;
    case WM_LBUTTONDOWN:
      SetCapture(window_);
      form_.MouseDown(scale_.ToForm(ToPoint(lParam)), MouseButton::Left);
      return 0;
    case WM_MOUSEMOVE: form_.MouseMove(scale_.ToForm(ToPoint(lParam))); return 0;
    case WM_LBUTTONUP:
      // The click runs first: ReleaseCapture would end the press without it.
      form_.MouseUp(scale_.ToForm(ToPoint(lParam)), MouseButton::Left);
      // Only a capture still held: an error box the click raised has taken
      // it, and releasing it anyway sends a move, as Wine does, which hovers again.
      if (GetCapture() == window_) ReleaseCapture();
      return 0;
    case WM_CAPTURECHANGED:
      // Taken away, by an error box for one: the press ends without a click.
      form_.CaptureLost();
      return 0;
    case WM_GETOBJECT:
      if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT)) break;
      if (accessible_ == nullptr) accessible_ = new AccessibleClient(form_, window_, scale_);
      // COM from an assistive tool's first request on: nothing else uses it.
      JoinComApartment();
      return ResultForTool(wParam, accessible_);
    case WM_ACCESSIBLEPRESS:
      // A modal box disables its owner: the window takes no click then, nor a press.
      if (IsWindowEnabled(window_) && accessible_ != nullptr) {
        if (const TControl* control = accessible_->ControlOf(static_cast<LONG>(wParam))) {
          form_.Press(*control);
        }
      }
      return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_NCDESTROY: {
      if (accessible_ != nullptr) {
        accessible_->Disconnect();
        accessible_->Release();
        accessible_ = nullptr;
      }
      const HWND closing = window_;
      SetWindowLongPtrW(closing, GWLP_USERDATA, 0);
      window_ = nullptr;
      return DefWindowProcW(closing, message, wParam, lParam);
    }
    default: break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

// One pass over the bounding rectangle of what changed, drawn off screen and
// then copied: the window never shows a half-painted state.
void Win32FormWindow::Paint() {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(window_, &paint);
  const Rect area =
      Rect{paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
           paint.rcPaint.bottom - paint.rcPaint.top}
          .Intersected({0, 0, buffer_->Width(), buffer_->Height()});
  if (!area.Empty()) {
    {
      Win32Canvas canvas(*buffer_, fonts_, scale_, area);
      form_.Paint(canvas, scale_.CoveringInForm(area));
    }
    BitBlt(dc, area.left, area.top, area.width, area.height, buffer_->Dc(), area.left, area.top,
           SRCCOPY);
  }
  EndPaint(window_, &paint);
}

}  // namespace forms::win32
