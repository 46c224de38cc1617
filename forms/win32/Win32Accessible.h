// SPDX-License-Identifier: MIT
// Shows a form's controls to assistive tools through MSAA: the window's
// client area answers WM_GETOBJECT with an IAccessible whose children are
// the controls the form exposes, as simple elements numbered from 1, and
// after them an alert that holds the form's last announcement.
#pragma once

#include <string>

#include "forms/Form.h"
#include "forms/win32/DpiScale.h"
#include "forms/win32/WinApi.h"

namespace forms::win32 {

// Posted to the window for an assistive tool's press; wParam is the child's number.
inline constexpr UINT WM_ACCESSIBLEPRESS = WM_APP + 1;

// COM objects end in their own Release(), never by a delete through an
// interface pointer, so COM's interfaces have no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class AccessibleClient final : public IAccessible {
 public:
  // Holds one reference for its maker; Release() gives it up. The window's
  // scale maps the form's places to the screen; it lives as long as the window.
  AccessibleClient(TForm& form, HWND window, const DpiScale& scale);
  AccessibleClient(const AccessibleClient&) = delete;
  AccessibleClient& operator=(const AccessibleClient&) = delete;

  // The window is going: tools that still hold the object get errors from now on.
  void Disconnect() { form_ = nullptr; }
  // The number a tool knows `control` by, or 0 when it is not shown to tools.
  LONG ChildIdOf(const TControl& control) const;
  const TControl* ControlOf(LONG childId) const;
  // Keeps `text` as the alert's name; returns the alert's number.
  LONG Announce(std::string text);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override;

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

 private:
  ~AccessibleClient() = default;  // by Release() alone

  // Checks the window is still there and `child` names itself or a control;
  // `control` is then null for the client area itself.
  HRESULT Resolve(const VARIANT& child, const TControl*& control) const;
  LONG AnnouncementId() const;
  bool IsAnnouncement(const VARIANT& child) const {
    return child.vt == VT_I4 && child.lVal == AnnouncementId();
  }

  LONG references_ = 1;
  TForm* form_;
  HWND window_;
  const DpiScale& scale_;
  std::string announcement_;
};
#pragma GCC diagnostic pop

}  // namespace forms::win32
