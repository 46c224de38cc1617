// SPDX-License-Identifier: MIT
// Another program that hands the window titled "VANDREL" messages of its own
// choosing, as automation tools and hostile programs can. Each argument is one
// message, post:MESSAGE:WPARAM:LPARAM or send:MESSAGE:WPARAM:LPARAM, numbers in
// C notation; an LPARAM of "place" points at the window's own rectangle. Ends
// with status 1 if the window is not found or a message is not delivered.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "forms/win32/WinApi.h"

namespace {

struct Message {
  bool posted;
  UINT id;
  WPARAM wParam;
  LPARAM lParam;
};

unsigned long Number(const std::string& text) { return std::strtoul(text.c_str(), nullptr, 0); }

bool Parse(const std::string& text, RECT& place, Message& message) {
  const auto first = text.find(':');
  const auto second = text.find(':', first + 1);
  const auto third = text.find(':', second + 1);
  if (third == std::string::npos) return false;
  const std::string how = text.substr(0, first);
  const std::string lParam = text.substr(third + 1);
  message = {
      how == "post", static_cast<UINT>(Number(text.substr(first + 1, second - first - 1))),
      static_cast<WPARAM>(Number(text.substr(second + 1, third - second - 1))),
      lParam == "place" ? reinterpret_cast<LPARAM>(&place) : static_cast<LPARAM>(Number(lParam))};
  return how == "post" || how == "send";
}

// FindWindow ignores case, and would also find the error box, "Vandrel".
BOOL CALLBACK TakeIfMain(HWND window, LPARAM found) {
  wchar_t title[16] = {};
  GetWindowTextW(window, title, 16);
  if (std::wstring_view(title) != L"VANDREL") return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

}  // namespace

int main(int argc, char** argv) {
  HWND window = nullptr;
  EnumWindows(&TakeIfMain, reinterpret_cast<LPARAM>(&window));
  if (window == nullptr) {
    std::printf("error: no window titled VANDREL\n");
    return 1;
  }
  RECT place{};
  GetWindowRect(window, &place);
  for (int i = 1; i < argc; ++i) {
    Message message{};
    if (!Parse(argv[i], place, message)) {
      std::printf("error: not a message: %s\n", argv[i]);
      return 1;
    }
    DWORD_PTR result = 0;
    const bool delivered =
        message.posted ? PostMessageW(window, message.id, message.wParam, message.lParam) != 0
                       : SendMessageTimeoutW(window, message.id, message.wParam, message.lParam,
                                             SMTO_NORMAL, 30000, &result) != 0;
    if (!delivered) {
      std::printf("error: %s was not delivered (%lu)\n", argv[i], GetLastError());
      return 1;
    }
  }
  return 0;
}
