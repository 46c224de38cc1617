// SPDX-License-Identifier: MIT
// An MSAA client in a process of its own, as a screen reader is: finds the
// window titled "VANDREL", presses the children whose numbers it is given,
// waits for each to show as checked, then prints the window's client origin
// and every child as one line: number|role|state|left,top,width,height|name|description.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "forms/win32/WinApi.h"
#include "tests/forms/win32/MsaaClient.h"

namespace {

using msaa_client::Child;
using msaa_client::NumberOf;
using msaa_client::TextOf;

bool Checked(IAccessible& object, LONG id) {
  return (NumberOf(&IAccessible::get_accState, object, id) & STATE_SYSTEM_CHECKED) != 0;
}

int Fail(const char* what) {
  std::printf("error: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return Fail("no COM");
  HWND window = nullptr;
  for (int tries = 0; tries < 600 && window == nullptr; ++tries) {
    window = FindWindowW(nullptr, L"VANDREL");
    if (window == nullptr) Sleep(100);
  }
  if (window == nullptr) return Fail("no window titled VANDREL");
  IAccessible* object = nullptr;
  if (AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                 reinterpret_cast<void**>(&object)) != S_OK) {
    return Fail("the window gives no IAccessible");
  }
  for (int i = 1; i < argc; ++i) {
    const LONG id = std::atol(argv[i]);
    if (object->accDoDefaultAction(Child(id)) != S_OK) return Fail("a press was refused");
    for (int tries = 0; tries < 600 && !Checked(*object, id); ++tries) Sleep(100);
    if (!Checked(*object, id)) return Fail("a pressed child never showed as checked");
  }
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  std::printf("origin %ld,%ld\n", origin.x, origin.y);
  LONG count = 0;
  object->get_accChildCount(&count);
  for (LONG id = 1; id <= count; ++id) {
    LONG left = 0, top = 0, width = 0, height = 0;
    object->accLocation(&left, &top, &width, &height, Child(id));
    std::printf("%ld|%ld|%lx|%ld,%ld,%ld,%ld|%s|%s\n", id,
                NumberOf(&IAccessible::get_accRole, *object, id),
                static_cast<unsigned long>(NumberOf(&IAccessible::get_accState, *object, id)), left,
                top, width, height, TextOf(&IAccessible::get_accName, *object, id).c_str(),
                TextOf(&IAccessible::get_accDescription, *object, id).c_str());
  }
  object->Release();
  CoUninitialize();
  return 0;
}
