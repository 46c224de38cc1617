// SPDX-License-Identifier: MIT
#include "forms/win32/ComLibraries.h"

#include <string>

namespace forms::win32 {

namespace {

// The system DLL `library`, by its full path in the system folder, so that no
// file of that name elsewhere is taken for it; never unloaded. By path rather
// than by LOAD_LIBRARY_SEARCH_SYSTEM32, which a Windows 7 without its loader
// update refuses.
HMODULE SystemLibrary(std::wstring_view library) {
  std::wstring path(MAX_PATH, L'\0');
  const UINT length = GetSystemDirectoryW(path.data(), MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  path.resize(length);
  path.append(L"\\").append(library);
  return LoadLibraryW(path.c_str());
}

// `name` in the system DLL `library`, of the type its declaration gives,
// which names it only in decltype: naming it otherwise would import it. Null
// where either is missing.
template <typename Function>
Function* Found(const wchar_t* library, const char* name) {
  const HMODULE module = SystemLibrary(library);
  // A cast between function types: the only way to use what GetProcAddress finds.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
  return module == nullptr ? nullptr : reinterpret_cast<Function*>(GetProcAddress(module, name));
#pragma GCC diagnostic pop
}

class ComApartment {
 public:
  ComApartment() {
    static const auto initialize = Found<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    initialised_ =
        initialize != nullptr && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() {
    static const auto uninitialize =
        Found<decltype(CoUninitialize)>(L"ole32.dll", "CoUninitialize");
    if (initialised_ && uninitialize != nullptr) uninitialize();
  }

 private:
  bool initialised_ = false;
};

}  // namespace

void JoinComApartment() { static const ComApartment apartment; }

BSTR NewBstr(std::wstring_view text) {
  static const auto allocate =
      Found<decltype(SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
  return allocate == nullptr ? nullptr : allocate(text.data(), static_cast<UINT>(text.size()));
}

LRESULT ResultForTool(WPARAM wParam, IAccessible* object) {
  static const auto result = Found<decltype(LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
  return result == nullptr ? 0 : result(IID_IAccessible, wParam, object);
}

HRESULT FrameObject(HWND window, IDispatch** frame) {
  static const auto fromWindow =
      Found<decltype(AccessibleObjectFromWindow)>(L"oleacc.dll", "AccessibleObjectFromWindow");
  if (fromWindow == nullptr) return HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);
  return fromWindow(window, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                    reinterpret_cast<void**>(frame));
}

}  // namespace forms::win32
