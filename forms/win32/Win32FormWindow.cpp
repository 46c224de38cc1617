// SPDX-License-Identifier: MIT
#include "forms/win32/Win32FormWindow.h"

#include <windowsx.h>

#include <stdexcept>

#include "forms/Application.h"
#include "forms/ScreenPlacement.h"
#include "forms/win32/WideText.h"
#include "forms/win32/Win32Canvas.h"

namespace forms::win32 {

namespace {

// COM on this thread from the first request of an assistive tool, which needs
// it to get the window's object, to the end of the program. Nothing else
// uses COM, so a start without such a tool never loads it.
class ComApartment {
 public:
  ComApartment() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() {
    if (initialised_) CoUninitialize();
  }

 private:
  bool initialised_;
};

void JoinComApartment() { static const ComApartment apartment; }

constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD ExStyle = 0;
constexpr wchar_t ClassName[] = L"TVandrelForm";

Point ToPoint(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

const wchar_t* RegisteredClass(WNDPROC procedure) {
  static const ATOM atom = [procedure] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    return RegisterClassExW(&windowClass);
  }();
  return atom != 0 ? ClassName : nullptr;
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
HICON BuiltInIcon(const std::string& name, int sizeMetric) {
  const int side = GetSystemMetrics(sizeMetric);
  const auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), Widen(name).c_str(),
                                                  IMAGE_ICON, side, side, LR_SHARED));
  if (icon == nullptr) throw std::logic_error("built-in icon " + name + " is missing");
  return icon;
}

}  // namespace

Win32FormWindow::Win32FormWindow(TForm& form)
    : form_(form), buffer_(form.ClientSize.width, form.ClientSize.height) {
  // The icons before the window, which a failure here would leave behind.
  const HICON bigIcon = form.Icon.empty() ? nullptr : BuiltInIcon(form.Icon, SM_CXICON);
  const HICON smallIcon = form.Icon.empty() ? nullptr : BuiltInIcon(form.Icon, SM_CXSMICON);
  RECT outer{0, 0, form.ClientSize.width, form.ClientSize.height};
  AdjustWindowRectEx(&outer, Style, FALSE, ExStyle);
  const Size size{outer.right - outer.left, outer.bottom - outer.top};
  const Point at = PlacedOnScreen(form.Position, size);
  const HWND made = CreateWindowExW(ExStyle, RegisteredClass(&WindowProc),
                                    Widen(form.Caption).c_str(), Style, at.x, at.y, size.width,
                                    size.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (made == nullptr) throw std::runtime_error("Cannot create a window");
  if (bigIcon != nullptr) {
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  }
}

Win32FormWindow::~Win32FormWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
}

void Win32FormWindow::Invalidate(const Rect& area) {
  const RECT rect{area.left, area.top, area.Right(), area.Bottom()};
  InvalidateRect(window_, &rect, FALSE);
}

int Win32FormWindow::TextWidth(std::string_view text, const TFont& font) const {
  const std::wstring wide = Widen(text);
  const HGDIOBJ previous = SelectObject(buffer_.Dc(), fonts_.Get(font));
  SIZE size{};
  GetTextExtentPoint32W(buffer_.Dc(), wide.c_str(), static_cast<int>(wide.size()), &size);
  SelectObject(buffer_.Dc(), previous);
  return size.cx;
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
  switch (message) {
    case WM_GETMINMAXINFO: {
      // The window keeps its size: it cannot be resized or maximised.
      RECT outer{0, 0, form_.ClientSize.width, form_.ClientSize.height};
      AdjustWindowRectEx(&outer, Style, FALSE, ExStyle);
      auto& limits = *reinterpret_cast<MINMAXINFO*>(lParam);
      limits.ptMinTrackSize = limits.ptMaxTrackSize =
          limits.ptMaxSize = {outer.right - outer.left, outer.bottom - outer.top};
      return 0;
    }
    case WM_ERASEBKGND: return 1;  // painting covers every pixel
    case WM_PAINT: Paint(); return 0;
    case WM_LBUTTONDOWN:
      SetCapture(window_);
      form_.MouseDown(ToPoint(lParam), MouseButton::Left);
      return 0;
    case WM_MOUSEMOVE: form_.MouseMove(ToPoint(lParam)); return 0;
    case WM_LBUTTONUP:
      // The click runs first: ReleaseCapture would end the press without it.
      form_.MouseUp(ToPoint(lParam), MouseButton::Left);
      ReleaseCapture();
      return 0;
    case WM_CAPTURECHANGED:
      // Taken away, by an error box for one: the press ends without a click.
      form_.CaptureLost();
      return 0;
    case WM_GETOBJECT:
      if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT)) break;
      if (accessible_ == nullptr) accessible_ = new AccessibleClient(form_, window_);
      JoinComApartment();
      return LresultFromObject(IID_IAccessible, wParam, accessible_);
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
          .Intersected({0, 0, buffer_.Width(), buffer_.Height()});
  if (!area.Empty()) {
    {
      Win32Canvas canvas(buffer_, fonts_, area);
      form_.Paint(canvas, area);
    }
    BitBlt(dc, area.left, area.top, area.width, area.height, buffer_.Dc(), area.left, area.top,
           SRCCOPY);
  }
  EndPaint(window_, &paint);
}

}  // namespace forms::win32
