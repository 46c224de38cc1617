// SPDX-License-Identifier: MIT
#include "forms/win32/Win32Accessible.h"

#include <algorithm>
#include <string>
#include <vector>

#include "forms/Control.h"
#include "forms/win32/ComLibraries.h"
#include "forms/win32/WideText.h"

namespace forms::win32 {

namespace {

// What a tool gets for a text: S_FALSE and no string when there is none.
HRESULT StringOut(std::string_view text, BSTR* out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = nullptr;
  // S_FALSE still passes a FAILED check: a missing text is an answer, not an error.
  if (text.empty()) return S_FALSE;
  *out = NewBstr(Widen(text));
  return *out == nullptr ? E_OUTOFMEMORY : S_OK;
}

// An empty VARIANT with S_FALSE says that there is no such element, which a tool can tell from a
// failure.
HRESULT NothingOut(VARIANT* out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = VARIANT{};  // VT_EMPTY
  return S_FALSE;
}

HRESULT NumberOut(LONG number, VARIANT* out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = VARIANT{};
  out->vt = VT_I4;
  out->lVal = number;
  return S_OK;
}

constexpr wchar_t PressAction[] = L"Press";

}  // namespace

// Child ids run through all the methods below: 0 (CHILDID_SELF) is the client area, 1 to n are the
// form's accessible controls in their order, and n + 1 is the announcement. With three controls, 1
// to 3 are the controls and 4 is the announcement. The ids are positions in a list fetched anew at
// each call, not stored handles. A tool may hold its reference after the form is gone, so a null
// form_ has to be expected in each method that reads it.
AccessibleClient::AccessibleClient(TForm& form, HWND window, const DpiScale& scale)
    : form_(&form), window_(window), scale_(scale) {}

// The position in the list plus one. A control that is not in the list gives 0, the id of the
// client area.
LONG AccessibleClient::ChildIdOf(const TControl& control) const {
  if (form_ == nullptr) return 0;
  const std::vector<const TControl*> shown = form_->AccessibleControls();
  const auto found = std::find(shown.begin(), shown.end(), &control);
  return found == shown.end() ? 0 : static_cast<LONG>(found - shown.begin()) + 1;
}

// The inverse of ChildIdOf: id 1 is element 0. Any id outside 1 to n, the announcement's included,
// gives null.
const TControl* AccessibleClient::ControlOf(LONG childId) const {
  if (form_ == nullptr) return nullptr;
  const std::vector<const TControl*> shown = form_->AccessibleControls();
  return childId >= 1 && childId <= static_cast<LONG>(shown.size())
             ? shown[static_cast<std::size_t>(childId - 1)]
             : nullptr;
}

// One past the last control's id. As ids start at 1, this is also the number of children, which
// get_accChildCount relies on.
LONG AccessibleClient::AnnouncementId() const {
  return form_ == nullptr ? 0 : static_cast<LONG>(form_->AccessibleControls().size()) + 1;
}

// Replaces the previous text and returns the child id under which get_accName now gives the new
// one.
LONG AccessibleClient::Announce(std::string text) {
  announcement_ = std::move(text);
  return AnnouncementId();
}

// The alert, like the client area itself, has no control.
HRESULT AccessibleClient::Resolve(const VARIANT& child, const TControl*& control) const {
  // Success with a null control means the client area or the announcement; callers tell the two
  // apart with IsAnnouncement. Since a null form_ fails here first, callers may use form_ once
  // this has succeeded.
  control = nullptr;
  if (form_ == nullptr) return RPC_E_DISCONNECTED;
  if (child.vt != VT_I4) return E_INVALIDARG;
  if (child.lVal == CHILDID_SELF || IsAnnouncement(child)) return S_OK;
  control = ControlOf(child.lVal);
  return control == nullptr ? E_INVALIDARG : S_OK;
}

HRESULT AccessibleClient::QueryInterface(REFIID riid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
    *object = static_cast<IAccessible*>(this);
    // The pointer handed out is a reference of the caller's own, which it gives back through
    // Release.
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG AccessibleClient::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG AccessibleClient::Release() {
  // The count is kept in a local because no member may be read after the delete.
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

// Tools call IAccessible directly; the late-bound path is not offered.
HRESULT AccessibleClient::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_INVALIDARG;
  *count = 0;
  return S_OK;
}
HRESULT AccessibleClient::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT AccessibleClient::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}
HRESULT AccessibleClient::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                 UINT*) {
  return E_NOTIMPL;
}

HRESULT AccessibleClient::get_accParent(IDispatch** parent) {
  if (parent == nullptr) return E_INVALIDARG;
  *parent = nullptr;
  if (form_ == nullptr) return RPC_E_DISCONNECTED;
  // The window's frame object is the parent, which ties this client area into the system's own
  // tree for the window.
  return FrameObject(window_, parent);
}

HRESULT AccessibleClient::get_accChildCount(LONG* count) {
  if (count == nullptr) return E_INVALIDARG;
  if (form_ == nullptr) return RPC_E_DISCONNECTED;
  *count = AnnouncementId();
  return S_OK;
}

// The controls are simple elements: they have no object of their own.
HRESULT AccessibleClient::get_accChild(VARIANT child, IDispatch** object) {
  if (object == nullptr) return E_INVALIDARG;
  *object = nullptr;
  const TControl* control = nullptr;
  // The id is still checked, so a wrong one fails. For a valid one, S_FALSE with a null object
  // tells the tool to keep asking this object with the child id.
  const HRESULT result = Resolve(child, control);
  return FAILED(result) ? result : S_FALSE;
}

// The announcement gives its text, a control its spoken name, and the client area the form's
// caption.
HRESULT AccessibleClient::get_accName(VARIANT child, BSTR* name) {
  const TControl* control = nullptr;
  if (const HRESULT result = Resolve(child, control); FAILED(result)) return result;
  if (IsAnnouncement(child)) return StringOut(announcement_, name);
  // MSAA has no labelled-by: a value is named as a reader says it, "Малоки: Отличное".
  return StringOut(control == nullptr ? form_->Caption : SpokenName(*control), name);
}

// No element has a value, whichever child is asked for: a value's text reaches the tool as part of
// its name.
HRESULT AccessibleClient::get_accValue(VARIANT, BSTR* value) { return StringOut({}, value); }

HRESULT AccessibleClient::get_accDescription(VARIANT child, BSTR* description) {
  const TControl* control = nullptr;
  if (const HRESULT result = Resolve(child, control); FAILED(result)) return result;
  return StringOut(control == nullptr ? std::string_view{} : control->AccessibleDescription(),
                   description);
}

HRESULT AccessibleClient::get_accRole(VARIANT child, VARIANT* role) {
  const TControl* control = nullptr;
  if (const HRESULT result = Resolve(child, control); FAILED(result)) return result;
  if (IsAnnouncement(child)) return NumberOut(ROLE_SYSTEM_ALERT, role);
  if (control == nullptr) return NumberOut(ROLE_SYSTEM_CLIENT, role);
  // A checkable button is one choice of a group and so is reported as a radio button. A control
  // without a role has none to report, and the request fails.
  switch (control->Role()) {
    case AccessibleRole::Button:
      return NumberOut(
          control->States().checkable ? ROLE_SYSTEM_RADIOBUTTON : ROLE_SYSTEM_PUSHBUTTON, role);
    case AccessibleRole::Label: return NumberOut(ROLE_SYSTEM_STATICTEXT, role);
    case AccessibleRole::None: break;
  }
  return E_INVALIDARG;
}

HRESULT AccessibleClient::get_accState(VARIANT child, VARIANT* state) {
  const TControl* control = nullptr;
  if (const HRESULT result = Resolve(child, control); FAILED(result)) return result;
  LONG flags = IsWindowVisible(window_) ? 0 : STATE_SYSTEM_INVISIBLE;
  if (IsAnnouncement(child)) {
    flags |= STATE_SYSTEM_READONLY | (announcement_.empty() ? STATE_SYSTEM_INVISIBLE : 0);
  } else if (control != nullptr) {
    const AccessibleStates states = control->States();
    if (states.checked) flags |= STATE_SYSTEM_CHECKED;
    if (states.hot) flags |= STATE_SYSTEM_HOTTRACKED;
    if (control->Role() == AccessibleRole::Label) flags |= STATE_SYSTEM_READONLY;
    // An empty value, and a caption read within its value, are passed over.
    if (states.hidden || form_->ReadWithinAnother(*control)) flags |= STATE_SYSTEM_INVISIBLE;
  }
  return NumberOut(flags, state);
}

HRESULT AccessibleClient::get_accHelp(VARIANT, BSTR* help) { return StringOut({}, help); }

HRESULT AccessibleClient::get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) {
  if (topic != nullptr) *topic = -1;
  return StringOut({}, file);
}

// The keyboard does nothing in this window: no shortcut, no focus.
HRESULT AccessibleClient::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
  return StringOut({}, shortcut);
}
HRESULT AccessibleClient::get_accFocus(VARIANT* child) { return NothingOut(child); }
HRESULT AccessibleClient::get_accSelection(VARIANT* children) { return NothingOut(children); }

HRESULT AccessibleClient::get_accDefaultAction(VARIANT child, BSTR* action) {
  const TControl* control = nullptr;
  if (const HRESULT result = Resolve(child, control); FAILED(result)) return result;
  if (action == nullptr) return E_INVALIDARG;
  *action = nullptr;
  // Only a control with a click handler has an action. accDoDefaultAction applies the same test,
  // so what is offered here can be carried out there.
  if (control == nullptr || !control->OnClick) return S_FALSE;
  *action = NewBstr(PressAction);
  return *action == nullptr ? E_OUTOFMEMORY : S_OK;
}

HRESULT AccessibleClient::accSelect(LONG, VARIANT) { return DISP_E_MEMBERNOTFOUND; }

HRESULT AccessibleClient::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                      VARIANT child) {
  const TControl* control = nullptr;
  if (const HRESULT result = Resolve(child, control); FAILED(result)) return result;
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
    return E_INVALIDARG;
  }
  // A client rectangle starts at 0, 0, so its right and bottom are its width and height.
  RECT client{};
  GetClientRect(window_, &client);
  // An announcement has no place on the form and gets an empty rectangle at the client's corner.
  // Controls are scaled by their edges, not their sizes: at 144 DPI one from x 10 to 15 covers
  // device pixels 15 to 22, a width of 7.
  const Rect bounds = IsAnnouncement(child) ? Rect{}
                      : control == nullptr  ? Rect{0, 0, client.right, client.bottom}
                                            : scale_.ToDevice(control->Bounds());
  // Only the corner moves to screen coordinates; the size is already in device pixels.
  POINT corner{bounds.left, bounds.top};
  ClientToScreen(window_, &corner);
  *left = corner.x;
  *top = corner.y;
  *width = bounds.width;
  *height = bounds.height;
  return S_OK;
}

// In the reading order; the controls have no children of their own.
HRESULT AccessibleClient::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
  const TControl* control = nullptr;
  if (const HRESULT result = Resolve(start, control); FAILED(result)) return result;
  LONG count = 0;
  get_accChildCount(&count);
  // From the client area only the first and last child lead anywhere; from a control only its
  // neighbours do. With three controls the count is 4: next from 3 gives 4, the announcement,
  // while previous from 1 gives 0, which the range check below turns into no element.
  const LONG from = control == nullptr ? CHILDID_SELF : start.lVal;
  LONG to = 0;
  switch (direction) {
    case NAVDIR_FIRSTCHILD: to = from == CHILDID_SELF ? 1 : 0; break;
    case NAVDIR_LASTCHILD: to = from == CHILDID_SELF ? count : 0; break;
    case NAVDIR_NEXT: to = from == CHILDID_SELF ? 0 : from + 1; break;
    case NAVDIR_PREVIOUS: to = from == CHILDID_SELF ? 0 : from - 1; break;
    default: NothingOut(end); return DISP_E_MEMBERNOTFOUND;
  }
  if (to < 1 || to > count) return NothingOut(end);
  return NumberOut(to, end);
}

HRESULT AccessibleClient::accHitTest(LONG x, LONG y, VARIANT* child) {
  if (form_ == nullptr) return RPC_E_DISCONNECTED;
  // The point goes from screen to client to form pixels, the reverse of accLocation. At 144 DPI
  // device pixel 15 shows form pixel 10 and device pixel 14 shows 9, so a hit agrees with what is
  // drawn there.
  POINT at{x, y};
  ScreenToClient(window_, &at);
  RECT client{};
  GetClientRect(window_, &client);
  if (!PtInRect(&client, at)) return NothingOut(child);
  const TControl* control = form_->AccessibleAt(scale_.ToForm(Point{at.x, at.y}));
  // A point on the form but on no control belongs to the client area itself.
  return NumberOut(control == nullptr ? CHILDID_SELF : ChildIdOf(*control), child);
}

// The press runs once the tool has its answer, as a posted message: a failed
// load's error box is modal and would hold the tool until it closed.
HRESULT AccessibleClient::accDoDefaultAction(VARIANT child) {
  const TControl* control = nullptr;
  if (const HRESULT result = Resolve(child, control); FAILED(result)) return result;
  // The client area and the announcement resolve to no control, so they end here without a press.
  if (control == nullptr || !control->OnClick) return DISP_E_MEMBERNOTFOUND;
  // The message carries the child id, not a pointer to the control. S_OK means that the press is
  // queued, not that it has run.
  return PostMessageW(window_, WM_ACCESSIBLEPRESS, static_cast<WPARAM>(child.lVal), 0)
             ? S_OK
             : HRESULT_FROM_WIN32(GetLastError());
}

// Names and values come from the form alone; a tool cannot set them.
HRESULT AccessibleClient::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT AccessibleClient::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

}  // namespace forms::win32
